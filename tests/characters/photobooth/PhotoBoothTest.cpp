/*
 * Covers the photo booth from its factory to the finished picture: a booth comes out of the
 * installer's asynchronous factory, models are loaded by stage id and slot, and the outcome is
 * read from the transform hierarchy, the render texture's pixels and the log. The fixture owns
 * what the tests share, namely the template registrations, the container, the factory and the
 * character repository. The rule behind many of the checks is that a load with the loaded stage's
 * id reuses that stage, while another known id replaces it. Destruction is checked after a further
 * frame, through weak references or the stage's list of models.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderTexture.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/characters/photobooth/MissingStageException.h"
#include "src/characters/photobooth/PhotoBoothAdjustPosition.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/photobooth/PhotoBoothTemplates.h"
#include "src/characters/photobooth/PhotoBoothView.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/network/BodyTemplates.h"
#include "src/utils/ExpirableDictionary.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/ShippedContent.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::PhotoBooth {
namespace {

using Platform::Assets::AssetReference;
using Platform::Async::OperationCanceledException;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Math::Color;
using Platform::Math::Vector3;

// Booths made by the shipped installer's factory, over the shipped booth, stages and bodies.
class PhotoBoothTest : public Testing::EngineFixture {
protected:
    // The engine comes up first, because the installer is a component and needs a live game
    // object. The templates are registered before the factory can be asked for a booth, and the
    // booth's address is set on the installer before Install binds it.
    void SetUp() override {
        EngineFixture::SetUp();
        catalog = std::make_unique<Testing::TemplateCatalog>();
        Platform::Animation::AnimationAssets::EnsureRegistered();
        Network::BodyTemplates::Register();
        Battle::BodyKindBuilders::Install();
        PhotoBoothTemplates::Register();
        installer = GameObject::Create("PhotoBoothInstaller")->AddComponent<PhotoBoothInstaller>();
        installer->photoBoothTemplateAssetReference = AssetReference(PhotoBoothTemplates::PhotoBoothAddress);
        container.Install(*installer);
        factory = container.Resolve<PhotoBoothInstaller::AsyncFactory>();
        characters = std::make_shared<MasterData::CharacterMasterDataRepository>();
    }
    // Undoes SetUp backwards: the factory is let go while the engine still runs, the three
    // registrations are withdrawn in reverse once it has stopped, and the catalog, made before
    // them, goes last. The container and the repository stay until the fixture object itself is
    // destroyed, which GoogleTest does after TearDown.
    void TearDown() override {
        factory.reset();
        EngineFixture::TearDown();
        PhotoBoothTemplates::Unregister();
        Battle::BodyKindBuilders::Uninstall();
        Network::BodyTemplates::Unregister();
        catalog.reset();
    }

    PhotoBoothPresenter* NewBooth() {
        // EXPECT is used here because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer.
        auto* booth = Await(factory->Create());
        EXPECT_NE(booth, nullptr);
        return booth;
    }
    // A raw image of the given layout size.
    static Platform::UI::RawImage* Shot(float width, float height) {
        auto* go = GameObject::Create("CharacterShot");
        // This size is what SetRenderTarget turns into the texture's pixels, so 512 by 300 gives a
        // picture whose middle is pixel (256, 150).
        go->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({width, height});
        return go->AddComponent<Platform::UI::RawImage>();
    }
    // The id must be one that the shipped master data knows, since the record is used as soon as
    // it arrives.
    AssetReference Body(const char* characterId) {
        return Await(characters->Get(characterId))->BodyTemplateAsset();
    }
    // A killer's second body hangs on a record nested in the character's own, so this is meant for
    // ids that have one, as Onibi does.
    AssetReference ImmortalBody(const char* characterId) {
        return Await(characters->Get(characterId))->ImmortalKillerMasterData()->BodyTemplateAsset();
    }
    // A stage of the test's own: a camera and only the slots named.
    AssetReference BareStage(std::vector<PhotoBoothPosition> slots) {
        // The counter gives every bare stage in a test an address of its own, starting with
        // Tests/PhotoBooth/Bare1. The slots are captured by value because the builder is kept by
        // the catalog and may run after this function has returned.
        return catalog->Add("Tests/PhotoBooth/Bare" + std::to_string(++bareStages), [slots] {
            auto root = GameObject::CreateTemplate("BareStage");
            auto* view = root->AddComponent<PhotoBoothView>();
            auto* camera = GameObject::Create("Camera", root->transform())->AddComponent<Platform::UI::Camera>();
            camera->transform()->SetLocalPosition({0, 1, -4});
            view->boothCamera = camera;
            // The slots stand at the root's origin. A slot that was not asked for has no entry in
            // positionMap at all, which is the condition the missing-slot test needs.
            for (auto slot : slots) view->positionMap[slot] = GameObject::Create("Slot", root->transform())->transform();
            return root;
        });
    }
    // Uses the first renderer found under the model, inactive children included, and answers clear
    // when there is none. Comparing it with a rendered pixel works only while that renderer's
    // material is drawn in its plain colour.
    static Color BodyColour(GameObject* model) {
        auto* renderer = model->GetComponentInChildren<Platform::Render::Renderer>(true);
        return renderer ? renderer->sharedMaterial()->color() : Color::clear();
    }
    // The texture keeps eight bits a channel, so neighbouring values lie 1/255, about 0.004,
    // apart: 0.5 is stored as 128/255, or 0.502. A tolerance of 0.01 takes in that rounding and
    // still tells different colours apart. Alpha is not compared.
    static void ExpectColour(const Color& actual, const Color& expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, 0.01f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.01f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.01f) << where;
    }

    std::unique_ptr<Testing::TemplateCatalog> catalog;
    // Owned by its game object, so the pointer is good only until the engine goes down in
    // TearDown.
    PhotoBoothInstaller* installer = nullptr;
    Platform::DI::DiContainer container;
    std::shared_ptr<PhotoBoothInstaller::AsyncFactory> factory;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characters;
    int bareStages = 0;
};

TEST_F(PhotoBoothTest, ARenderTargetOfTheImagesSizeAndThePositionOfTheScreen) {
    auto* booth = NewBooth();
    auto* image = Shot(511.5f, 300.5f);
    booth->SetRenderTarget(image, 0.0f);
    const auto& texture = booth->CurrentRenderTarget();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 300);
    EXPECT_EQ(texture->depth(), 8);
    EXPECT_EQ(texture->graphicsFormat(), Platform::UI::GraphicsFormat::R8G8B8A8_UNorm);
    EXPECT_EQ(image->texture, texture);

    // No stage has been loaded at this point: the adjustment moves the booth's own transform, and
    // a stage loaded later hangs below it.
    booth->AdjustBoothPosition(PhotoBoothAdjustPosition::CharacterSkinSelect);
    EXPECT_EQ(booth->transform()->position(), Vector3(100.0f, -1000.0f, 0.0f));

    // A second target releases the first; only the second is shown.
    auto first = texture;
    // The old handle was copied beforehand because `texture` is bound as a reference and may
    // follow the booth to its new target. The copy also keeps the old texture object reachable for
    // the two checks after it was released.
    booth->SetRenderTarget(image, 0.0f);
    EXPECT_TRUE(first->IsReleased());
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(booth->CurrentRenderTarget(), first);
    EXPECT_EQ(image->texture, booth->CurrentRenderTarget());
}

TEST_F(PhotoBoothTest, TheDefaultSurvivorStandsAtTheSlotOfTheDefaultStageAndShowsInTheTexture) {
    auto* booth = NewBooth();
    // The target is set before any stage exists, so the stage loaded next has to pick it up for
    // its camera, which is checked further down.
    booth->SetRenderTarget(Shot(512.0f, 300.0f), 0.0f);
    const auto survivor = Await(characters->GetDefaultSurvivor());
    auto* model = Await(booth->Load(survivor->BodyTemplateAsset(), PhotoBoothPosition::Character, ""));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(booth->CurrentStageId(), std::optional<std::string>("Default"));
    auto* stage = booth->CurrentStage();
    ASSERT_NE(stage, nullptr);
    // The chain is model, slot, stage, booth. With a zero local position and an identity rotation
    // the model stands exactly where the slot does, and moving the booth carries everything along.
    EXPECT_EQ(stage->transform()->parent(), booth->transform());
    EXPECT_EQ(model->transform()->parent(), stage->positionMap.at(PhotoBoothPosition::Character).get());
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(model->transform()->localRotation(), Platform::Math::Quaternion::identity());
    EXPECT_EQ(stage->BoothCamera()->targetTexture, booth->CurrentRenderTarget());

    // The camera has to draw before the pixel can be read; right after the load the texture need
    // not hold the model yet.
    RunFrames(2);
    ExpectColour(booth->CurrentRenderTarget()->GetPixel(256, 150), BodyColour(model), "the body in the middle of the picture");
}

TEST_F(PhotoBoothTest, AStageStaysForItsIdAndAnotherIdReplacesItWithItsModels) {
    auto* booth = NewBooth();
    booth->SetRenderTarget(Shot(512.0f, 300.0f), 0.0f);
    auto* first = Await(booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "Profile"));
    // Weak references, because these objects are about to be destroyed: a Ref then reads as false,
    // where a raw pointer would dangle.
    Ref<PhotoBoothView> profile = booth->CurrentStage();
    Ref<GameObject> firstModel = first;
    auto* second = Await(booth->Load(Body(Testing::Shipped::kRen), PhotoBoothPosition::Character, "Profile"));
    EXPECT_EQ(booth->CurrentStage(), profile.get()) << "the same id keeps the stage";
    // Destruction takes effect with the frame, so the replaced model is looked for only after one
    // has run.
    RunFrames(1);
    EXPECT_FALSE(firstModel) << "the stage's models are replaced";
    // Comparing the whole list shows that the first model was also taken off the stage's books,
    // not merely destroyed.
    EXPECT_EQ(profile->ItemInstances(), std::vector<GameObject*>{second});

    Ref<GameObject> secondModel = second;
    auto* bright = Await(booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "SkinBright"));
    RunFrames(1);
    EXPECT_FALSE(profile) << "another id destroys the old stage";
    EXPECT_FALSE(secondModel) << "with its models";
    ASSERT_NE(booth->CurrentStage(), nullptr);
    EXPECT_EQ(booth->CurrentStageId(), std::optional<std::string>("SkinBright"));
    EXPECT_EQ(booth->CurrentStage()->ItemInstances(), std::vector<GameObject*>{bright});
    // The new camera draws into the same texture: the bright backdrop at the top of the picture.
    EXPECT_EQ(booth->CurrentStage()->BoothCamera()->targetTexture, booth->CurrentRenderTarget());
    auto* backdrop = booth->CurrentStage()->transform()->Find("Scenery/Backdrop");
    ASSERT_NE(backdrop, nullptr);
    // In a picture of 512 by 300, pixel (5, 295) lies near the left edge and, as y grows upwards,
    // five rows from the top. That is well away from the model in the middle, so the backdrop
    // shows there.
    ExpectColour(booth->CurrentRenderTarget()->GetPixel(5, 295), BodyColour(backdrop->gameObject()), "the bright backdrop");
}

TEST_F(PhotoBoothTest, AnUnknownStageFallsBackOnTheLoadedOneAndFailsWithoutOne) {
    auto* booth = NewBooth();
    {
        // The capture lives in a block of its own. The same message is expected again below, and a
        // capture still holding the first one would satisfy that check without a second error.
        Platform::Core::LogCapture log;
        EXPECT_THROW(Await(booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "Nowhere")), MissingStageException);
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "PhotoBooth Stage Nowhere not found"));
        EXPECT_FALSE(booth->StageLoaded());
    }
    // From here on there is a stage to fall back on, so the unknown id is still logged as an
    // error, but the load succeeds and returns a model.
    Await(booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "Gacha"));
    auto* gacha = booth->CurrentStage();
    Platform::Core::LogCapture log;
    auto* model = Await(booth->Load(Body(Testing::Shipped::kRen), PhotoBoothPosition::Character, "Nowhere"));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "PhotoBooth Stage Nowhere not found"));
    EXPECT_EQ(booth->CurrentStage(), gacha);
    // The id stays that of the stage really in use, not the one asked for; otherwise a later load
    // of "Gacha" would look like a change of stage.
    EXPECT_EQ(booth->CurrentStageId(), std::optional<std::string>("Gacha"));
    EXPECT_EQ(gacha->ItemInstances(), std::vector<GameObject*>{model});
}

TEST_F(PhotoBoothTest, AKillerPairStandsInItsTwoSlotsMortalFirst) {
    auto* booth = NewBooth();
    auto [mortal, immortal] = Await(booth->LoadKiller(Body(Testing::Shipped::kOnibi), ImmortalBody(Testing::Shipped::kOnibi), "Gacha",
                                                      PhotoBoothPosition::Avatar_MortalKiller, PhotoBoothPosition::Avatar_ImmortalKiller));
    auto* stage = booth->CurrentStage();
    ASSERT_NE(mortal, nullptr);
    ASSERT_NE(immortal, nullptr);
    EXPECT_EQ(mortal->transform()->parent(), stage->positionMap.at(PhotoBoothPosition::Avatar_MortalKiller).get());
    EXPECT_EQ(immortal->transform()->parent(), stage->positionMap.at(PhotoBoothPosition::Avatar_ImmortalKiller).get());
    // The list holds both models in the order of the returned pair and nothing else, so a killer
    // counts as two items on one stage.
    EXPECT_EQ(stage->ItemInstances(), (std::vector<GameObject*>{mortal, immortal}));
}

TEST_F(PhotoBoothTest, AStageWithoutTheSlotTakesAModelAtItsRootButNoKillerPair) {
    auto* booth = NewBooth();
    // The new id goes into the booth's map before the load, because that is where a stage is
    // looked up. The stage has the Character slot only, so both Item and the killer slots are
    // missing.
    booth->stageMap["Bare"] = BareStage({PhotoBoothPosition::Character});
    // A single model has a fallback for a missing slot, the stage's root. The pair below has none,
    // as two bodies at the root would stand inside each other.
    auto* item = Await(booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Item, "Bare"));
    EXPECT_EQ(item->transform()->parent(), booth->CurrentStage()->transform());

    Platform::Core::LogCapture log;
    auto pair = booth->LoadKiller(Body(Testing::Shipped::kOnibi), ImmortalBody(Testing::Shipped::kOnibi), "Bare",
                                  PhotoBoothPosition::Avatar_MortalKiller, PhotoBoothPosition::Avatar_ImmortalKiller);
    EXPECT_THROW(Await(pair), Utils::KeyNotFoundException);
    // The failure shows up twice: as the exception for the caller who awaits the load, and as a
    // line logged by the queue that ran it.
    EXPECT_TRUE(log.Contains("[TaskQueue] Error: "));
}

// A stage runs its loads one at a time and keeps only the newest one waiting. With the first
// running, the second waits until the third takes its place, so the second is cancelled, the first
// finishes, and the third follows. Whatever happens, the caller's task must end, or an awaiting
// screen would hang.
TEST_F(PhotoBoothTest, QuickLoadsOnOneStageEndEvenWhenTheQueueDropsOrFailsThem) {
    auto* booth = NewBooth();
    // Brings the stage up beforehand, so that the loads below meet in that stage's queue and do
    // not spend their time on loading the stage.
    Await(booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "Default"));
    auto first = booth->Load(Body(Testing::Shipped::kRen), PhotoBoothPosition::Character, "Default");
    // One frame lets the first load get under way without finishing. The assertion that follows
    // guards this, since with a finished first load there would be nothing to queue behind.
    RunFrames(1);
    ASSERT_FALSE(first.IsCompleted()) << "the first must still be loading";
    auto second = booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "Default");
    auto third = booth->Load(Body(Testing::Shipped::kOnibi), PhotoBoothPosition::Character, "Default");
    // No frame has run since the third was asked for, so the cancellation happened inside that
    // call.
    EXPECT_TRUE(second.IsCompleted()) << "dropped from the queue at once";
    EXPECT_THROW(second.GetResult(), OperationCanceledException);
    Ref<GameObject> firstModel = Await(first);
    EXPECT_TRUE(firstModel) << "the first completes";
    EXPECT_FALSE(third.IsCompleted()) << "the third runs after the first";
    auto* thirdModel = Await(third);
    RunFrames(1);
    EXPECT_EQ(booth->CurrentStage()->ItemInstances(), std::vector<GameObject*>{thirdModel});
    // The first model was live when its load ended and went when the third's took its place.
    EXPECT_FALSE(firstModel);

    Platform::Core::LogCapture log;
    // An address without an asset makes the load itself fail, unlike the dropped one above, so the
    // caller gets a runtime_error and not a cancellation.
    auto failing = booth->Load(AssetReference("Tests/PhotoBooth/NoSuchModel"), PhotoBoothPosition::Character, "Default");
    EXPECT_THROW(Await(failing), std::runtime_error);
    EXPECT_TRUE(log.Contains("[TaskQueue] Error: "));
}

TEST_F(PhotoBoothTest, ADestroyedStageEndsTheLoadsItHeld) {
    auto* booth = NewBooth();
    Await(booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "Default"));
    // Neither load is awaited before the next is asked for, so the first is still unfinished when
    // the change to "Profile" destroys the stage that holds it.
    auto pending = booth->Load(Body(Testing::Shipped::kRen), PhotoBoothPosition::Character, "Default");
    auto overtaking = booth->Load(Body(Testing::Shipped::kAoi), PhotoBoothPosition::Character, "Profile");
    // Without the cancellation this wait would never end, as the stage that should finish the load
    // is gone.
    EXPECT_THROW(Await(pending), OperationCanceledException);
    EXPECT_NE(Await(overtaking), nullptr);
    EXPECT_EQ(booth->CurrentStageId(), std::optional<std::string>("Profile"));
}

TEST_F(PhotoBoothTest, TheBoothOutlivesSceneLoadsAndReleasesItsTextureWhenDestroyed) {
    auto* main = engine->ActiveScene();
    auto* screen = engine->CreateScene("Screen");
    // The booth is made while this scene is active, so it would go down with the scene if it had
    // not been moved out of it.
    engine->SetActiveScene(screen);
    auto* booth = NewBooth();
    booth->SetRenderTarget(Shot(64.0f, 64.0f), 0.0f);
    RunFrames(1);
    // Another scene is made active before the unload, so the engine is never left with an unloaded
    // active scene.
    engine->SetActiveScene(main);
    engine->UnloadScene(screen);
    RunFrames(1);
    Ref<PhotoBoothPresenter> alive = booth;
    ASSERT_TRUE(alive) << "a scene load leaves the booth";
    EXPECT_EQ(booth->gameObject()->scene(), engine->DontDestroyOnLoadScene());

    // A copy of the handle outlives the booth, so the texture can still be asked for its state
    // afterwards.
    auto texture = booth->CurrentRenderTarget();
    Platform::Core::Object::Destroy(booth->gameObject());
    RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(texture->IsReleased());
}

TEST_F(PhotoBoothTest, TheClientsRegistrationsShipTheBoothEveryStageAndTheInstaller) {
    // Keep this list in step with the map's size checked below: a seventh stage has to be added
    // here and counted there.
    for (const auto& id : {"Default", "Profile", "Gacha", "SkinNormal", "SkinBright", "SkinScared"}) {
        SCOPED_TRACE(id);
        auto stage = PhotoBoothTemplates::StageTemplate(id);
        ASSERT_TRUE(stage);
        auto* view = stage->GetComponent<PhotoBoothView>();
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->BoothCamera(), nullptr);
        // The slots every shipped stage must offer. Item is not among them; a model for a slot
        // that is missing goes to the stage's root, but a killer pair needs both of its slots.
        for (auto slot : {PhotoBoothPosition::MortalKiller, PhotoBoothPosition::ImmortalKiller, PhotoBoothPosition::Avatar_MortalKiller,
                          PhotoBoothPosition::Avatar_ImmortalKiller, PhotoBoothPosition::Character})
            EXPECT_TRUE(view->positionMap.count(slot)) << EnumName(slot);
    }
    auto booth = PhotoBoothTemplates::PhotoBoothTemplate();
    EXPECT_EQ(booth->GetComponent<PhotoBoothPresenter>()->stageMap.size(), 6u);

    // The application context gets one installer of the shipped booth.
    auto* context = GameObject::Create("ApplicationContext")->AddComponent<Platform::Scenes::SceneContext>();
    ApplicationContextInstallers::PlaceOn(*context);
    // Counting catches both mistakes, an installer left out and one placed twice. The cast picks
    // the booth's installer out of whatever else the context is given.
    int placed = 0;
    for (const auto& placedInstaller : context->monoInstallers) {
        if (auto* photoBooth = dynamic_cast<PhotoBoothInstaller*>(placedInstaller.get())) {
            ++placed;
            EXPECT_EQ(photoBooth->photoBoothTemplateAssetReference.AssetGUID(), PhotoBoothTemplates::PhotoBoothAddress);
        }
    }
    EXPECT_EQ(placed, 1);
}

}  // namespace
}  // namespace Orvik::PhotoBooth
