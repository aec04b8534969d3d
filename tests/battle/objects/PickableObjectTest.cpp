/*
 * Plays a pick from call to landing and checks who is left alive at each stage. PickAndDestroy
 * hides the model, clones the effect templates and hands back a task; the tests step frames by
 * hand until that task completes and then look clones up by their "(Clone)" names. The templates
 * are shared pointers held by the fixture, while the behaviours take raw pointers to them, so the
 * fixture has to outlive each flight. The second fixture adds an asset catalog and item records on
 * disk, so that Initialize can load a model asynchronously and the tests can destroy or replace
 * things while the load is pending.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/battle/world/PickItemEffect.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Math::Vector3;

// A pickable at the origin whose pick flies a marker to a catcher 10 units away.
class PickableObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        flightTemplate = GameObject::CreateTemplate("PickEffect");
        auto* effect = flightTemplate->AddComponent<Battle::PickItemEffect>();
        getTemplate = GameObject::CreateTemplate("Get");
        doneTemplate = GameObject::CreateTemplate("Done");
        // The offset shows up in the landing check: with the catcher at (10, 0, 0), a done look
        // that keeps its local placement ends at (10, 2, 0).
        doneTemplate->transform()->SetLocalPosition({0, 2, 0});
        effect->getEffectTemplate = getTemplate.get();
        effect->doneEffectTemplate = doneTemplate.get();
        catcher = GameObject::Create("Catcher")->transform();
        catcher->SetPosition({10, 0, 0});
        auto* root = GameObject::Create("Pickable");
        pickable = root->AddComponent<Battle::PickableBehaviour>();
        pickable->modelRoot = GameObject::Create("Model", root->transform());
        pickable->pickEffectTemplate = flightTemplate.get();
    }
    static GameObject* Find(const std::string& name) { return GameObject::Find(name); }

    std::shared_ptr<GameObject> flightTemplate, getTemplate, doneTemplate;
    Platform::Core::Transform* catcher = nullptr;
    Battle::PickableBehaviour* pickable = nullptr;
};

// No frame runs between the call and the first checks, so hiding the model and spawning the flying
// look must happen inside PickAndDestroy itself, before it first waits.
TEST_F(PickableObjectTest, ThePickFliesEasingInToTheCatcherLandsOnItAndOnlyThenTheItemGoes) {
    // The Ref turns false once the behaviour is destroyed. The raw pointer would dangle at that
    // point, so survival is asked of the Ref alone.
    Platform::Core::Ref<Battle::PickableBehaviour> alive(pickable);
    auto task = pickable->PickAndDestroy(catcher);
    EXPECT_FALSE(pickable->modelRoot->activeSelf());
    auto* flying = Find("Get(Clone)");
    ASSERT_NE(flying, nullptr);
    // A quintic ease-in: barely moved half way through the flight.
    RunFrames(7);
    // With the fifth power, half of the flight time gives 0.5^5 = 0.03125 of the 10 units, about
    // 0.31, which is under the 0.5 limit; a linear flight would already be near 5.
    EXPECT_LT(flying->transform()->position().x, 0.5f);
    EXPECT_TRUE(alive);
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 30));
    EXPECT_FALSE(alive);
    RunFrames(1);
    auto* done = Find("Done(Clone)");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->transform()->parent(), catcher);
    EXPECT_EQ(done->transform()->position(), Vector3(10, 2, 0));
    // The done look stays five seconds.
    RunFrames(5 * 60 + 5);
    EXPECT_EQ(Find("Done(Clone)"), nullptr);
}

// The effect going mid-flight (a scene change, or the effect alone) ends the flight: nothing lands
// on the catcher, who is kept across the load, and the flying look goes with it.
TEST_F(PickableObjectTest, TheEffectGoingDuringThePicksFlightEndsIt) {
    constexpr const char* nextScene = "Test/AfterPick.scene";
    Platform::Scenes::SceneRegistry::Register(nextScene, [] { GameObject::Create("AfterPick"); });
    // The catcher has to survive the scene load, because its child count is read after it.
    Platform::Core::Object::DontDestroyOnLoad(catcher->gameObject());
    struct Case {
        const char* name;
        bool sceneChange;
    };
    // Each case builds its own pickable and leaves modelRoot unassigned, so the pick must also
    // work without a model to hide.
    for (const Case c : {Case{"the effect destroyed", false}, Case{"a scene change", true}}) {
        SCOPED_TRACE(c.name);
        auto* root = GameObject::Create("Pickable");
        auto* picked = root->AddComponent<Battle::PickableBehaviour>();
        picked->pickEffectTemplate = flightTemplate.get();
        auto task = picked->PickAndDestroy(catcher);
        Platform::Core::Ref<GameObject> flying(Find("Get(Clone)"));
        ASSERT_TRUE(flying);
        RunFrames(5);
        // Guards the case itself: if the flight were already over after five frames, removing the
        // effect would prove nothing.
        ASSERT_FALSE(task.IsCompleted()) << "still in flight";
        if (c.sceneChange)
            Platform::Scenes::SceneManager::LoadSceneAsync(nextScene);
        else
            Platform::Core::Object::Destroy(Find("PickEffect(Clone)"));
        // Losing the effect must complete the task, not leave it waiting for good, and the later
        // check wants it to end without a fault.
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 60));
        RunFrames(2);
        EXPECT_EQ(Find("Done(Clone)"), nullptr) << "nothing landed";
        EXPECT_EQ(catcher->childCount(), 0);
        EXPECT_FALSE(flying) << "the flying look went with its effect";
        EXPECT_FALSE(task.IsFaulted());
    }
    Platform::Scenes::SceneRegistry::Unregister(nextScene);
}

// The creation time is read after one frame and Initialize comes 18 frames, about 0.3 seconds,
// later. Counting from Initialize would make the item ready near createAt + 1.3, far outside the
// tolerance of one and a half frames (0.025 seconds) around createAt + 1.
TEST_F(PickableObjectTest, PreparationCountsFromTheFirstFrameNotFromInitialisation) {
    RunFrames(1);
    const float createAt = pickable->CreateAt();
    RunFrames(18);
    pickable->Initialize();
    Battle::PickableBehaviour::PickedItem item;
    EXPECT_FALSE(pickable->TryPick(item));
    ASSERT_TRUE(RunUntil([&] { return pickable->Pickable(); }, 120));
    EXPECT_NEAR(Platform::Core::Time::time(), createAt + 1.0f, 1.5f / 60.0f);
    EXPECT_TRUE(pickable->TryPick(item));
    // A pickable gives its item once: the first successful TryPick uses it up, so a second call in
    // the same frame must fail.
    EXPECT_FALSE(pickable->TryPick(item));
}

// Two item models, a lantern and a kit, behind the asset catalog, and an item record for each.
class PickableModelTest : public PickableObjectTest {
protected:
    // Builds the chain a model load follows: the item record names a guid, the catalog maps that
    // guid to an address, and the registry maps the address to a factory for the template. The
    // same guid must therefore go into both the catalog entry and the record.
    void SetUp() override {
        PickableObjectTest::SetUp();
        nlohmann::json catalog = {{"catalogId", "PickableModelTest"}, {"assets", nlohmann::json::array()}};
        for (const auto& [name, guid] : {std::pair{"Lantern", "00000000000000000000000000000a01"},
                                         std::pair{"KitModel", "00000000000000000000000000000a02"}}) {
            const std::string address = std::string("Test/Pickables/") + name + ".prefab";
            Platform::Assets::TemplateRegistry::Register(address, [name = std::string(name)] {
                auto model = GameObject::CreateTemplate(name);
                model->transform()->SetLocalPosition({0, 0.5f, 0});
                return model;
            });
            addresses.push_back(address);
            catalog["assets"].push_back({{"address", address}, {"guid", guid}, {"type", "GameObject"}});
            nlohmann::json record = {{"$type", "MedicalKitMasterData"}, {"id", name}, {"displayName", name},
                                     {"itemModelTemplateAsset", guid}};
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement and is complete before anything reads it.
            std::ofstream(std::filesystem::path(records.path()) / (std::string(name) + ".asset")) << record.dump();
        }
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);
        // Moved off the origin so that a model placed in world space, at (0, 0.5, 0), can be told
        // from one placed under the model root, at (4, 0.5, 0).
        pickable->transform()->SetPosition({4, 0, 0});
    }
    // The registry and the Addressables settings are reached through static calls and outlast the
    // fixture, so both are put back here. The temporary directories are members and go only
    // afterwards, when no settings point at them.
    void TearDown() override {
        PickableObjectTest::TearDown();
        for (const auto& address : addresses) Platform::Assets::TemplateRegistry::Unregister(address);
        Platform::Assets::Addressables::Configure({});
    }
    // Reads the record "<name>.asset" from disk. The source is a local that the load uses, so the
    // load is awaited to its end before returning.
    Battle::PickableBehaviour::ItemMaster Item(const std::string& name) {
        MasterData::MasterDataAssetSource source(records.path());
        auto master = std::make_shared<MasterData::MedicalKitMasterData>();
        Await(MasterData::MasterDataLoader::Load(source, name + ".asset", "MedicalKitMasterData", *master));
        return master;
    }
    TempDir assets, records;
    std::vector<std::string> addresses;
};

TEST_F(PickableModelTest, TheItemsModelReplacesWhatLayUnderTheModelRootAndKeepsItsLocalPlacement) {
    auto* placeholder = GameObject::Create("Placeholder", pickable->modelRoot->transform());
    Platform::Core::Ref<GameObject> placeholderRef(placeholder);
    pickable->Initialize(Item("Lantern"), 1, 1, false);
    // The model arrives some frames after Initialize, so the test waits for the clone by name, up
    // to 120 frames.
    ASSERT_TRUE(RunUntil([&] { return Find("Lantern(Clone)") != nullptr; }, 120));
    auto* model = Find("Lantern(Clone)");
    EXPECT_EQ(model->transform()->parent(), pickable->modelRoot->transform());
    EXPECT_EQ(model->transform()->position(), Vector3(4, 0.5f, 0));
    EXPECT_FALSE(placeholderRef);
}

// However the load ends, no model outlives the pickable or the item it was loaded for.
TEST_F(PickableModelTest, AModelArrivingTooLateIsDestroyed) {
    struct Case {
        const char* name;
        bool destroyPickable;  // else a second item replaces the first
    };
    // Read first: reading runs frames, which would let the first model land.
    const auto lantern = Item("Lantern");
    const auto kit = Item("KitModel");
    for (const Case& c : {Case{"pickable destroyed while loading", true}, Case{"item replaced while loading", false}}) {
        SCOPED_TRACE(c.name);
        // Only starts the load. No frame runs before the destroy or the second Initialize below,
        // so the lantern is still on its way when it loses its owner.
        pickable->Initialize(lantern, 1, 1, false);
        if (c.destroyPickable) {
            Platform::Core::Object::Destroy(pickable->gameObject());
        } else {
            pickable->Initialize(kit, 1, 1, false);
            ASSERT_TRUE(RunUntil([&] { return Find("KitModel(Clone)") != nullptr; }, 120));
        }
        // Gives the abandoned load time to finish. Checked at once, the missing lantern would only
        // show that it had not arrived yet.
        RunFrames(30);
        EXPECT_EQ(Find("Lantern(Clone)"), nullptr);
        // One check for both cases: the kit must exist exactly when the pickable was kept and
        // given a second item.
        EXPECT_EQ(Find("KitModel(Clone)") != nullptr, !c.destroyPickable);
        if (!c.destroyPickable) {
            // The loader goes with the pickable and takes the model with it.
            Platform::Core::Object::Destroy(pickable->gameObject());
            RunFrames(1);
            EXPECT_EQ(Find("KitModel(Clone)"), nullptr);
        }
        // Both branches have destroyed the pickable by now, so the fixture's pointer is renewed
        // before the next case uses it.
        auto* root = GameObject::Create("Pickable");
        pickable = root->AddComponent<Battle::PickableBehaviour>();
        pickable->modelRoot = GameObject::Create("Model", root->transform());
    }
}

}  // namespace
}  // namespace Orvik::Testing
