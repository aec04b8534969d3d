/*
 * Loads character bodies through an out-of-game loader and checks which body ends up under one
 * transform, how it is placed and which pose it takes. The fixture registers the templates and
 * master data the loader draws on, and its loaders share one spot and one asset loader. A test
 * awaits Load, usually runs a frame so that replaced bodies can leave the spot, and then reads the
 * spot's children by name or by body component. Because the spot is shared, a test unloads one
 * loader before it goes on with another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/ICharacterAnimationController.h"
#include "src/characters/bodies/OutGameCharacterBodyLoader.h"
#include "src/data/CharacterWithSkin.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/network/BodyTemplates.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/ShippedContent.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Characters {
namespace {

using Platform::Core::GameObject;
using Platform::Core::Ref;

// A skin id used together with kOnibi. The case table expects the immortal loader to answer that
// pair with GoukaAshBody, and the character without a skin with GoukaBody.
constexpr const char* kOnibiAsh = "0f917073-29b9-4787-8d46-c27503a9d8cb";

// A null skin turns into CharacterSkinId::Empty, which asks for the character's own body:
// Pair(kAoi) is expected to give AoiBody, and Pair(kAoi, kAoiFestival) to give AoiFestivalBody.
CharacterWithSkin Pair(const char* character, const char* skin = nullptr) {
    return CharacterWithSkin(CharacterId(character), skin ? CharacterSkinId(skin) : CharacterSkinId::Empty);
}

// One spot, turned and scaled, with the shipped bodies and master data; `immortal` makes the loader
// show the immortal-killer form.
class OutGameCharacterBodyLoaderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalog = std::make_unique<Testing::TemplateCatalog>();
        Platform::Animation::AnimationAssets::EnsureRegistered();
        Network::BodyTemplates::Register();
        Battle::BodyKindBuilders::Install();
        spot = GameObject::Create("Spot")->transform();
        // Position, rotation and scale all differ from the identity on purpose. With a spot at the
        // origin, a body that ignored its parent's placement would look the same as one that
        // follows it.
        spot->SetPosition({3, 0, -2});
        spot->SetRotation(Platform::Math::Quaternion::Euler(0, 90, 0));
        spot->SetLocalScale({2, 2, 2});
    }
    void TearDown() override {
        // The loaders were handed the asset loader and the spot, so they go first, while the one
        // is not yet disposed and the other not yet torn down.
        loaders.clear();
        assetLoader->Dispose();
        EngineFixture::TearDown();
        Battle::BodyKindBuilders::Uninstall();
        Network::BodyTemplates::Unregister();
        catalog.reset();
    }

    // The vector keeps each loader until TearDown. The returned reference stays valid when a later
    // call makes the vector grow, because the elements are unique_ptrs and just the pointers move.
    OutGameCharacterBodyLoader& Loader(bool immortal = false) {
        loaders.push_back(std::make_unique<OutGameCharacterBodyLoader>(characters, skins, assetLoader, spot, immortal));
        return *loaders.back();
    }
    // The names of the bodies standing at the spot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < spot->childCount(); ++i) {
            auto* go = spot->GetChild(i)->gameObject();
            // A body asked to be destroyed can still hang under the spot for a while. Without this
            // check it would be listed next to the body that replaced it.
            if (!go->IsDestroyRequested()) names.push_back(go->name());
        }
        return names;
    }
    // Looks at the first child without a destroy request and stops there. Null can mean that no
    // such child exists or that it carries no body component.
    Battle::AbstractCharacterBody* BodyAtSpot() const {
        for (int i = 0; i < spot->childCount(); ++i) {
            auto* go = spot->GetChild(i)->gameObject();
            if (!go->IsDestroyRequested()) return go->GetComponentInChildren<Battle::AbstractCharacterBody>(true);
        }
        return nullptr;
    }

    std::unique_ptr<Testing::TemplateCatalog> catalog;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characters = std::make_shared<MasterData::CharacterMasterDataRepository>();
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins = std::make_shared<MasterData::CharacterSkinMasterDataRepository>();
    std::shared_ptr<AssetLoader> assetLoader = std::make_shared<AssetLoader>();
    Platform::Core::Transform* spot = nullptr;
    std::vector<std::unique_ptr<OutGameCharacterBodyLoader>> loaders;
};

TEST_F(OutGameCharacterBodyLoaderTest, EachRequestLeavesTheSpotShowingWhatItAsked) {
    struct Case {
        const char* name;
        bool immortal;
        CharacterWithSkin pair;
        std::vector<std::string> shown;
    };
    // Each row has a loader of its own and first loads a different body, so a row passes only if
    // the second load also takes away what stood there. In the last row Ren's body is loaded first
    // and the expected list is empty.
    for (const auto& c : {
             Case{"an empty skin gives the character's own body", false, Pair(Testing::Shipped::kAoi), {"AoiBody(Clone)"}},
             Case{"a skin gives the skin's body", false, Pair(Testing::Shipped::kAoi, Testing::Shipped::kAoiFestival), {"AoiFestivalBody(Clone)"}},
             Case{"the immortal loader without a skin takes the immortal record's body", true, Pair(Testing::Shipped::kOnibi), {"GoukaBody(Clone)"}},
             Case{"the immortal loader with a skin takes the skin's immortal body", true, Pair(Testing::Shipped::kOnibi, kOnibiAsh),
                  {"GoukaAshBody(Clone)"}},
             Case{"an empty pair empties the spot", false, CharacterWithSkin::Empty(), {}},
         }) {
        SCOPED_TRACE(c.name);
        auto& loader = Loader(c.immortal);
        // What the spot showed before: the immortal loader shows killers only.
        Await(loader.Load(c.immortal ? Pair(Testing::Shipped::kOnibi, kOnibiAsh) : Pair(Testing::Shipped::kRen), false));
        Await(loader.Load(c.pair, false));
        // GetChild(0) below is read without a check for a destroy request, so the replaced body
        // has to be out of the child list by then.
        RunFrames(1);
        EXPECT_EQ(Shown(), c.shown);
        if (auto* body = BodyAtSpot(); body && !c.shown.empty()) {
            auto* t = spot->GetChild(0);
            EXPECT_EQ(t->localPosition(), Platform::Math::Vector3(0, 0, 0));
            EXPECT_EQ(t->localScale(), Platform::Math::Vector3(1, 1, 1));
            EXPECT_EQ(t->rotation(), spot->rotation());
            EXPECT_TRUE(body->characterBodyMaterial->Visible()) << "shown";
        }
        // The next row puts a new loader over the same spot, so this one removes its own body
        // first.
        loader.Unload();
        RunFrames(1);
    }
}

// Both loads are started before either is awaited. Aoi's body must neither stay at the spot nor
// remain in Bodies, whatever order the two loads finish in.
TEST_F(OutGameCharacterBodyLoaderTest, OnlyTheNewestOfOverlappingLoadsShows) {
    auto& loader = Loader();
    auto first = loader.Load(Pair(Testing::Shipped::kAoi), false);
    auto second = loader.Load(Pair(Testing::Shipped::kRen), false);
    Await(first);
    Await(second);
    RunFrames(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"RenBody(Clone)"});
    EXPECT_EQ(loader.Bodies().size(), 1u);
}

// Neither call cancels a load that is under way, unlike a load of another character, which
// supersedes it in the test above. A caller that wants the spot empty has to unload again once the
// pending load is done, as the end of the loop does.
TEST_F(OutGameCharacterBodyLoaderTest, UnloadAndAnEmptyPairLeaveALoadUnderWayToArrive) {
    for (bool emptyPair : {false, true}) {
        SCOPED_TRACE(emptyPair ? "empty pair" : "Unload");
        auto& loader = Loader();
        auto pending = loader.Load(Pair(Testing::Shipped::kAoi), false);
        if (emptyPair)
            Await(loader.Load(CharacterWithSkin::Empty(), false));
        else
            loader.Unload();
        Await(pending);
        RunFrames(1);
        EXPECT_EQ(Shown(), std::vector<std::string>{"AoiBody(Clone)"});
        loader.Unload();
        RunFrames(1);
    }
}

TEST_F(OutGameCharacterBodyLoaderTest, TheDefeatPoseIsASurvivorsOnly) {
    auto& survivors = Loader();
    Await(survivors.Load(Pair(Testing::Shipped::kAoi), false));
    // Copied out as the reference value, because the next load may replace the body it was read
    // from.
    const auto standing = BodyAtSpot()->CharacterAnimationController()->CurrentActionId();
    Await(survivors.Load(Pair(Testing::Shipped::kAoi), true));
    EXPECT_NE(BodyAtSpot()->CharacterAnimationController()->CurrentActionId(), standing) << "a losing survivor takes the defeat pose";
    survivors.Unload();
    RunFrames(1);

    auto& killers = Loader();
    Await(killers.Load(Pair(Testing::Shipped::kOnibi), false));
    const auto killerStanding = BodyAtSpot()->CharacterAnimationController()->CurrentActionId();
    Await(killers.Load(Pair(Testing::Shipped::kOnibi), true));
    RunFrames(1);
    auto* killer = BodyAtSpot();
    ASSERT_NE(killer, nullptr);
    EXPECT_EQ(killer->CharacterAnimationController()->CurrentActionId(), killerStanding) << "a killer starts no pose";
    EXPECT_TRUE(killer->characterBodyMaterial->Visible());
}

TEST_F(OutGameCharacterBodyLoaderTest, ATemplateWithoutABodyLogsAndLeavesTheSpotEmpty) {
    // Ren's body address builds a bare object here.
    Platform::Assets::TemplateRegistry::Register("Assets/Orvik/Characters/Ren/Body", [] { return GameObject::CreateTemplate("NotABody"); });
    auto& loader = Loader();
    // The capture has to exist before the load starts, or the error would be logged unheard.
    Platform::Core::LogCapture log;
    Await(loader.Load(Pair(Testing::Shipped::kRen), false));
    RunFrames(1);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error,
                             std::string("body is null. characterId: ") + Testing::Shipped::kRen + ", skinId: "));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(loader.Bodies().empty());
}

}  // namespace
}  // namespace Orvik::Characters
