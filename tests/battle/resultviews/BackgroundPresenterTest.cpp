/*
 * Drives the result screen's background presenter with real repositories and stub character
 * bodies, and checks what ends up standing under each slot. The fixture registers a template for
 * each body address and builds the presenter on an inactive object, and a test then pushes loads
 * or win effects into two replay streams and calls Start(). Pushing before Start() exercises the
 * replay, and pushing after it exercises live delivery. Bodies arrive over several frames, so the
 * tests poll a loader's body count and then read the names of the children under a position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/ik/AimIK.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/body/SurvivorAnimationControllerTemplate.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/hud/result/views/BattleResultBackgroundPresenter.h"
#include "src/characters/bodies/OutGameCharacterBodyLoader.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "tests/battle/resultviews/ResultViewsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::BattleResultBackgroundPresenter;
using Battle::BattleResultCharacterLoadParam;
using Platform::Core::GameObject;

// The presenter turns these ids into body addresses through the character and skin repositories,
// so they must exist in the master data. Each one used here must also lead to an address in
// kBackgroundBodies, where the tests register a template.
constexpr const char* AoiId = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
constexpr const char* RenId = "db251068-9e02-4535-9811-04cf75d3f98b";
constexpr const char* OnibiId = "4a64530e-3995-4c36-b25c-6730071a7bfd";
constexpr const char* OnibiAshSkinId = "0f917073-29b9-4787-8d46-c27503a9d8cb";
constexpr const char* AoiFestivalSkinId = "67904392-a3fd-4df8-8583-6a39899d481d";

// The shipped characters' body addresses, each built here as a bare body of its kind.
const std::vector<std::pair<std::string, int>> kBackgroundBodies = {
    {"Assets/Orvik/Characters/Aoi/Body", 0},          {"Assets/Orvik/Characters/Aoi/Skins/Festival/Body", 0},
    {"Assets/Orvik/Characters/Ren/Body", 0},          {"Assets/Orvik/Characters/Onibi/Body", 1},
    {"Assets/Orvik/Characters/Onibi/Skins/Ash/Body", 1}, {"Assets/Orvik/Characters/Gouka/Body", 2},
    {"Assets/Orvik/Characters/Gouka/Skins/Ash/Body", 2},
};

// The background over the shipped master data, with the presenter's two replayed streams.
class BackgroundPresenterTest : public ResultViewsFixture {
protected:
    // The base fixture is set up first, because Child() and dataDir are used below. The templates
    // are registered before the presenter exists, so that any load it starts finds them.
    void SetUp() override {
        ResultViewsFixture::SetUp();
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = std::string(ORVIK_SOURCE_DIR) + "/assets";
        settings.cacheDirectory = dataDir + "/cache";
        Platform::Assets::Addressables::Configure(settings);
        Platform::Animation::AnimationAssets::EnsureRegistered();
        for (const auto& [address, kind] : kBackgroundBodies) {
            // The init-captures give each factory its own copy of the address and kind, so it does
            // not depend on the loop's variables when it runs later.
            Platform::Assets::TemplateRegistry::Register(address, [address = address, kind = kind] {
                auto body = GameObject::CreateTemplate(address);
                if (kind == 0) AuthorSurvivor(*body);
                if (kind == 1) body->AddComponent<Battle::KillerCharacterBody>();
                if (kind == 2) body->AddComponent<Battle::ImmortalKillerCharacterBody>();
                return body;
            });
        }
        auto* go = Child("Background");
        // Kept inactive while the fields are filled in. Start() activates it after injection.
        go->SetActive(false);
        presenter = go->AddComponent<BattleResultBackgroundPresenter>();
        presenter->survivor1CharacterPosition = Child("Survivor1", go)->transform();
        presenter->survivor2CharacterPosition = Child("Survivor2", go)->transform();
        presenter->survivor3CharacterPosition = Child("Survivor3", go)->transform();
        presenter->survivor4CharacterPosition = Child("Survivor4", go)->transform();
        presenter->killerCharacterPosition = Child("Killer", go)->transform();
        presenter->immortalKillerCharacterPosition = Child("ImmortalKiller", go)->transform();
        // The presenter is given a raw pointer, so the fixture's shared pointer has to keep the
        // template alive for the whole test. The height of 2 is a marker that lets a test see
        // whether a spawned copy keeps the template's local position.
        auto winTemplate = GameObject::CreateTemplate("WinEffect");
        winTemplate->transform()->SetLocalPosition({0, 2, 0});
        winEffectTemplate = winTemplate;
        presenter->winEffect = winTemplate.get();
        presenter->killerEffect = Child("KillerEffect", go);
        // Starts off, so that finding it on later proves that a killer load switched it on.
        presenter->killerEffect->SetActive(false);
    }
    // The base teardown runs first, while the templates and asset settings it may still need are
    // in place. The registry and the settings are static and outlive the fixture, so they are
    // cleared here to keep them out of the next test.
    void TearDown() override {
        ResultViewsFixture::TearDown();
        for (const auto& [address, kind] : kBackgroundBodies) Platform::Assets::TemplateRegistry::Unregister(address);
        Platform::Assets::Addressables::Configure({});
    }

    // A survivor body animated by the shipped survivor controller, so its lose pose shows.
    static void AuthorSurvivor(GameObject& bodyObject) {
        // Builds body, model, spine and hand as a small hierarchy, with the animator, aim solver
        // and animation controller together on the model. The method is static because the
        // template factories call it without a fixture instance.
        auto* body = bodyObject.AddComponent<Battle::SurvivorCharacterBody>();
        auto* model = GameObject::Create("Model", bodyObject.transform());
        auto* animator = model->AddComponent<Platform::Animation::Animator>();
        animator->runtimeAnimatorController =
            Platform::Animation::AnimationAssets::LoadController("Assets/Orvik/Animation/Survivor.controller");
        auto* spine = GameObject::Create("Spine", model->transform())->transform();
        auto* hand = GameObject::Create("Hand", spine)->transform();
        auto* aimIK = model->AddComponent<Platform::IK::AimIK>();
        aimIK->solver.transform = hand;
        // The bones are listed from parent to child, ending in the hand that the solver also uses
        // as its transform.
        aimIK->solver.SetBones({spine, hand});
        auto* controller = model->AddComponent<Battle::SurvivorAnimationController>();
        controller->animator = animator;
        controller->aimIK = aimIK;
        controller->aimIKTarget = GameObject::Create("AimTarget", bodyObject.transform())->transform();
        Battle::SurvivorAnimationControllerTemplate::Author(*controller);
        body->characterAnimationController = controller;
        body->meshRoot = bodyObject.transform();
    }
    // The action the survivor body at a slot plays.
    std::string ActionAt(int slot) const {
        auto* controller = presenter->GetPosition(slot)->GetChild(0)->gameObject()->GetComponentInChildren<Battle::SurvivorAnimationController>();
        return controller ? controller->CurrentActionId() : "<none>";
    }

    // Injects while the object is still inactive and then activates it, so the presenter already
    // holds its repositories and streams when it wakes. Values pushed earlier reach it through the
    // replay subjects.
    void Start() {
        presenter->Inject(std::make_shared<MasterData::CharacterMasterDataRepository>(),
                          std::make_shared<MasterData::CharacterSkinMasterDataRepository>(), loads, winEffects);
        presenter->gameObject()->SetActive(true);
    }

    // The names of the objects under a position.
    static std::vector<std::string> Under(Platform::Core::Transform* position) {
        std::vector<std::string> names;
        for (int i = 0; i < position->childCount(); ++i) {
            auto* child = position->GetChild(i)->gameObject();
            // An object whose destruction was requested can still hang under its parent for a
            // while, so it is left out of the names.
            if (!child->IsDestroyRequested()) names.push_back(child->name());
        }
        return names;
    }
    // Instantiated copies take the template's name, which is the address, plus "(Clone)". A skin
    // goes in as part of the path: "Aoi/Skins/Festival" gives
    // "Assets/Orvik/Characters/Aoi/Skins/Festival/Body(Clone)".
    static std::string Body(const std::string& character) { return "Assets/Orvik/Characters/" + character + "/Body(Clone)"; }

    // The size of 5 leaves room for one load for each of slots 0 to 4 before the presenter
    // subscribes.
    Platform::Reactive::ReplaySubject<BattleResultCharacterLoadParam> loads{5};
    Platform::Reactive::ReplaySubject<int> winEffects{4};
    BattleResultBackgroundPresenter* presenter = nullptr;
    std::shared_ptr<GameObject> winEffectTemplate;
};

TEST_F(BackgroundPresenterTest, LoadsPushedBeforeTheStartFillSlotsZeroToFourWithTheImmortalFormBesideTheKiller) {
    // The first field is the slot, followed by the character and skin ids. The fourth is the lost
    // flag, set here for slots 1 and 2, whose bodies are later expected to play "Lose".
    loads.OnNext({0, AoiId, "", false, true});
    loads.OnNext({1, RenId, "", true, false});
    loads.OnNext({2, AoiId, AoiFestivalSkinId, true, false});
    loads.OnNext({3, RenId, "", false, false});
    loads.OnNext({4, OnibiId, OnibiAshSkinId, false, false});
    Start();
    // None of the five loads names the immortal form. It follows from the killer in slot 4 and
    // takes over the same skin, so Onibi with Ash brings Gouka with Ash.
    ASSERT_TRUE(RunUntil([&] { return presenter->ImmortalKillerLoader()->Bodies().size() == 1; }, 120));
    RunFrames(2);

    EXPECT_EQ(Under(presenter->GetPosition(0)), std::vector<std::string>{Body("Aoi")});
    EXPECT_EQ(Under(presenter->GetPosition(1)), std::vector<std::string>{Body("Ren")});
    EXPECT_EQ(Under(presenter->GetPosition(2)), std::vector<std::string>{Body("Aoi/Skins/Festival")});
    EXPECT_EQ(Under(presenter->GetPosition(3)), std::vector<std::string>{Body("Ren")});
    EXPECT_EQ(Under(presenter->GetPosition(4)), std::vector<std::string>{Body("Onibi/Skins/Ash")});
    EXPECT_EQ(Under(presenter->immortalKillerCharacterPosition.get()), std::vector<std::string>{Body("Gouka/Skins/Ash")});
    EXPECT_TRUE(presenter->killerEffect->activeSelf());
    // Slots 1 and 2 lost.
    EXPECT_EQ(ActionAt(1), "Lose");
    EXPECT_EQ(ActionAt(2), "Lose");
    EXPECT_NE(ActionAt(0), "Lose");
    EXPECT_NE(ActionAt(0), "<none>");
    EXPECT_NE(ActionAt(3), "Lose");

    auto* body = presenter->GetPosition(4)->GetChild(0);
    EXPECT_EQ(body->localPosition(), Platform::Math::Vector3(0, 0, 0));
    EXPECT_EQ(body->localScale(), Platform::Math::Vector3(1, 1, 1));
    EXPECT_TRUE(presenter->ImmortalKillerLoader()->IsImmortalKiller());
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(presenter->GetLoader(i)->IsImmortalKiller()) << i;
}

TEST_F(BackgroundPresenterTest, WithoutAKillerLoadTheKillerSlotsAndEffectStayEmpty) {
    Start();
    loads.OnNext({1, AoiId, "", false, false});
    ASSERT_TRUE(RunUntil([&] { return presenter->GetLoader(1)->Bodies().size() == 1; }, 120));
    // Ten more frames give an unwanted killer body time to appear before its absence is checked.
    RunFrames(10);
    EXPECT_TRUE(Under(presenter->GetPosition(4)).empty());
    EXPECT_TRUE(Under(presenter->immortalKillerCharacterPosition.get()).empty());
    EXPECT_FALSE(presenter->killerEffect->activeSelf());
}

TEST_F(BackgroundPresenterTest, ASecondLoadForASlotReplacesItsBody) {
    Start();
    loads.OnNext({0, AoiId, "", false, false});
    // Pushed with no frame in between, so the second load arrives before the first has had a frame
    // to finish. The later one must win.
    loads.OnNext({0, RenId, "", false, false});
    ASSERT_TRUE(RunUntil([&] { return presenter->GetLoader(0)->Bodies().size() == 1; }, 120));
    // One body in the loader could still be the first one, so the slot is left to settle before
    // the name is compared.
    RunFrames(10);
    EXPECT_EQ(Under(presenter->GetPosition(0)), std::vector<std::string>{Body("Ren")});
}

TEST_F(BackgroundPresenterTest, WinEffectsPushedBeforeTheStartAreSpawnedOnceEachAtTheirSlots) {
    winEffects.OnNext(0);
    winEffects.OnNext(2);
    Start();
    // No frame runs after Start(), so the replayed effects have to be spawned during activation
    // itself.
    EXPECT_EQ(Under(presenter->GetPosition(0)), std::vector<std::string>{"WinEffect(Clone)"});
    EXPECT_EQ(Under(presenter->GetPosition(2)), std::vector<std::string>{"WinEffect(Clone)"});
    EXPECT_TRUE(Under(presenter->GetPosition(1)).empty());
    EXPECT_EQ(presenter->GetPosition(2)->GetChild(0)->localPosition(), Platform::Math::Vector3(0, 2, 0))
        << "the template's local placement";
    // Enabling again could subscribe anew to a stream that replays its values. The count must stay
    // at one.
    presenter->gameObject()->SetActive(false);
    presenter->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Under(presenter->GetPosition(0)).size(), 1u) << "enabled again, nothing is replayed twice";
}

TEST_F(BackgroundPresenterTest, SlotsOutsideZeroToFourAreRangeErrors) {
    Start();
    for (int index : {-1, 5}) {
        EXPECT_THROW(presenter->GetPosition(index), std::out_of_range) << index;
        EXPECT_THROW(presenter->GetLoader(index), std::out_of_range) << index;
        EXPECT_THROW(presenter->PlayWinEffect(index), std::out_of_range) << index;
        // LoadCharacter reports a bad slot through the task it returns and not by throwing at the
        // call, so the exception is taken from the task and rethrown for the type check.
        auto failure = Failure(presenter->LoadCharacter({index, AoiId, "", false, false}), 1);
        EXPECT_THROW(std::rethrow_exception(failure), std::out_of_range) << index;
    }
}

}  // namespace
}  // namespace Orvik::Testing
