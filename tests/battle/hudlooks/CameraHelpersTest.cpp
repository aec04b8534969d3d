/*
 * Exercises helpers that depend on cameras: an overlay that joins a main camera's stack, two
 * followers that place a target according to the camera's position, fog chosen by the active rig
 * camera, and a shake on taken damage. The tests build small scenes from real components, change a
 * position, priority, scene or hit point value, and read the result. Overlay, followers and fog
 * need frames to run between change and check, since they react to what the engine did in them.
 * The shake is counted directly after the hit points change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Shader.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Camera.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/fog/OrvikFog.h"
#include "src/battle/fog/OrvikFogConfigure.h"
#include "src/battle/fog/OverrideOrvikFogSetting.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/TpsCamera.h"
#include "src/battle/hud/looks/LineCameraFollower.h"
#include "src/battle/hud/looks/OverlayCamera.h"
#include "src/battle/hud/looks/SphereCameraFollower.h"
#include "src/battle/hud/looks/TakenDamageCameraImpulser.h"
#include "src/repositories/OptionSettingRepository.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {
namespace {

using Battle::OverlayCamera;
using Battle::StackOperation;
using Platform::Core::GameObject;
using Platform::Math::Vector3;
using Platform::UI::Camera;

// Creates a camera that can be found as a main camera only if `main` is true. The tag goes on
// before the component, so the camera never exists untagged when it is meant to be a main one.
Camera* CameraHelpersCamera(const std::string& name, float depth, bool main = true) {
    auto* object = GameObject::Create(name);
    if (main) object->SetTag(Camera::MainCameraTag);
    auto* camera = object->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
}

// Compares by identity, so a different camera with equal settings does not count as stacked.
bool CameraHelpersStacked(const Camera* on, const Camera* overlay) {
    for (const auto& entry : on->cameraStack)
        if (entry.get() == overlay) return true;
    return false;
}

class CameraHelpersTest : public EngineFixture {
protected:
    // Runs after every test of this fixture, including those that never register the scene, and
    // keeps the static registry from carrying the stage over into later tests.
    void TearDown() override {
        Platform::Scenes::SceneRegistry::Unregister(kNextStage);
        EngineFixture::TearDown();
    }
    static constexpr const char* kNextStage = "Test/Looks/NextStage.scene";
};

TEST_F(CameraHelpersTest, TheOverlayJoinsTheDeepestMainCameraAgainAfterEachLoad) {
    auto* keep = engine->DontDestroyOnLoadScene();
    auto* back = CameraHelpersCamera("Back", -1);
    // Back and the overlay live in the persistent scene, so the single load further down removes
    // Front but leaves these two to find each other.
    engine->MoveToScene(back->gameObject(), keep);
    auto* front = CameraHelpersCamera("Front", 0);
    // This camera has the same depth as Front but no main tag. It sits in Front's stack beforehand
    // so that the test can tell appending from inserting before.
    auto* other = CameraHelpersCamera("Ui", 0, false);
    front->cameraStack.emplace_back(other);

    auto* overlayObject = GameObject::Create("Overlay");
    engine->MoveToScene(overlayObject, keep);
    overlayObject->AddComponent<Camera>();
    auto* overlay = overlayObject->AddComponent<OverlayCamera>();
    RunFrames(1);

    auto* own = overlayObject->GetComponent<Camera>();
    EXPECT_EQ(own->renderType, Platform::UI::CameraRenderType::Overlay);
    ASSERT_EQ(overlay->mainCamera(), front);
    ASSERT_EQ(front->cameraStack.size(), 2u);
    EXPECT_EQ(front->cameraStack.back().get(), own);  // after what was there
    EXPECT_FALSE(CameraHelpersStacked(back, own));

    // Binding again moves it, never doubles it.
    overlay->op = StackOperation::InsertBefore;
    overlay->Bind();
    ASSERT_EQ(front->cameraStack.size(), 2u);
    EXPECT_EQ(front->cameraStack.front().get(), own);

    // A single load takes the depth-0 camera away: the overlay goes to the one left.
    Platform::Scenes::SceneRegistry::Register(kNextStage, [] { GameObject::Create("Stage"); });
    auto load = Platform::Scenes::SceneManager::LoadSceneAsync(kNextStage);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }, 5));
    // One more frame after the load gives the overlay a chance to notice that its camera is gone
    // and bind again.
    RunFrames(1);
    EXPECT_EQ(overlay->mainCamera(), back);
    EXPECT_TRUE(CameraHelpersStacked(back, own));

    // Destroyed, it leaves the stack.
    Platform::Core::Object::Destroy(overlayObject);
    RunFrames(1);
    EXPECT_TRUE(back->cameraStack.empty() || !CameraHelpersStacked(back, own));
}

TEST_F(CameraHelpersTest, WithoutAMainCameraTheOverlayStaysUnbound) {
    // Its depth of 5 would win any comparison, so only the missing tag can keep the overlay from
    // binding to it.
    CameraHelpersCamera("Untagged", 5, false);
    auto* overlayObject = GameObject::Create("Overlay");
    overlayObject->AddComponent<Camera>();
    auto* overlay = overlayObject->AddComponent<OverlayCamera>();
    RunFrames(1);
    EXPECT_EQ(overlay->mainCamera(), nullptr);
}

TEST_F(CameraHelpersTest, TheLineFollowerTakesTheNearestPointOfTheSegment) {
    struct Case {
        const char* name;
        Vector3 b;
        Vector3 camera;
        Vector3 expected;
    };
    // A stays at the origin throughout. For the first case the camera projects to 4/10 = 0.4 of
    // the way to B, giving (4, 0, 0). The next two project to -0.3 and 1.4 and must be held to 0
    // and 1. With coinciding ends the length is zero and no such ratio exists, so A itself is the
    // answer.
    const Case cases[] = {
        {"beside the segment", {10, 0, 0}, {4, 5, 0}, {4, 0, 0}},
        {"before A", {10, 0, 0}, {-3, 1, 0}, {0, 0, 0}},
        {"past B", {10, 0, 0}, {14, 0, 2}, {10, 0, 0}},
        {"ends that coincide keep A", {0, 0, 0}, {4, 5, 0}, {0, 0, 0}},
    };
    auto* camera = CameraHelpersCamera("Main Camera", 0);
    // Deeper than the main camera but untagged, and placed so far off that following it would put
    // the point at B in the first case instead of at (4, 0, 0).
    auto* decoy = CameraHelpersCamera("Decoy", 1, false);
    decoy->transform()->SetPosition({100, 100, 100});
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B")->transform();
    auto* target = GameObject::Create("Target")->transform();
    auto* follower = GameObject::Create("Follower")->AddComponent<Battle::LineCameraFollower>();
    follower->a = a;
    follower->b = b;
    follower->targetObject = target;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b->SetPosition(c.b);
        camera->transform()->SetPosition(c.camera);
        RunFrames(2);  // the camera renders at the end of a frame; the follower moves in the next
        EXPECT_EQ(follower->currentCamera.get(), camera);
        EXPECT_EQ(follower->pC, c.expected);
        EXPECT_EQ(target->position(), c.expected);
    }
}

TEST_F(CameraHelpersTest, TheSphereFollowerStopsAtItsRadiusOrOnTheCamera) {
    auto* camera = CameraHelpersCamera("Main Camera", 0);
    auto* centre = GameObject::Create("Centre");
    centre->transform()->SetPosition({1, 0, 0});
    auto* follower = centre->AddComponent<Battle::SphereCameraFollower>();
    follower->radius = 2;
    auto* target = GameObject::Create("Target")->transform();
    follower->targetObject = target;

    // The camera is 10 away from the centre at x = 1, so the target stops 2 along the same
    // direction, at x = 3.
    camera->transform()->SetPosition({11, 0, 0});
    RunFrames(2);
    EXPECT_EQ(target->position(), Vector3(3, 0, 0));
    camera->transform()->SetPosition({1, 1, 0});  // inside the radius
    // One frame is enough from here on: the follower already has its camera from the earlier
    // frames and only has to read the new position.
    RunFrames(1);
    EXPECT_EQ(target->position(), Vector3(1, 1, 0));
    // The offset from the centre has length zero and cannot be normalised, so the target must come
    // out at the centre rather than at an undefined position.
    camera->transform()->SetPosition({1, 0, 0});  // on the centre: no direction
    RunFrames(1);
    EXPECT_EQ(target->position(), Vector3(1, 0, 0));
}

// A brain with the fog configurer and two virtual cameras, one with its own fog.
class FogConfigureTest : public EngineFixture {
protected:
    // Builds a scene in which the field camera is live at first, with priority 10 against 5. The
    // two fog settings differ in their near plane, 10 and 2, so the value that arrives shows which
    // one was applied.
    void SetUp() override {
        EngineFixture::SetUp();
        defaultFog = std::make_shared<Battle::OrvikFogData>();
        defaultFog->nearPlane = 10;
        caveFog = std::make_shared<Battle::OrvikFogData>();
        caveFog->nearPlane = 2;

        CameraHelpersCamera("Main Camera", 0);
        auto* fogObject = GameObject::Create("Fog");
        // Inactive until the default setting is assigned, so the fog does not wake without one.
        fogObject->SetActive(false);
        fog = fogObject->AddComponent<Battle::OrvikFog>();
        fog->defaultSetting = defaultFog;
        fogObject->SetActive(true);

        auto* brainObject = GameObject::Create("Brain");
        brainObject->AddComponent<Platform::CameraRig::CameraBrain>();
        configure = brainObject->AddComponent<Battle::OrvikFogConfigure>();

        field = GameObject::Create("Field")->AddComponent<Platform::CameraRig::VirtualCamera>();
        field->SetPriority(10);
        auto* caveObject = GameObject::Create("Cave");
        // The override sits on the same object as the cave's virtual camera, which is how the fog
        // is tied to that camera; the field camera has none.
        caveObject->AddComponent<Battle::OverrideOrvikFogSetting>()->data = caveFog;
        cave = caveObject->AddComponent<Platform::CameraRig::VirtualCamera>();
        cave->SetPriority(5);
    }

    // Reads the shader global, so a check on it covers the value handed to rendering and not just
    // the setting the fog holds.
    float NearPlane() const { return Platform::Render::Shader::GetGlobalFloat("_FogNearPlane"); }

    std::shared_ptr<Battle::OrvikFogData> defaultFog;
    std::shared_ptr<Battle::OrvikFogData> caveFog;
    Battle::OrvikFog* fog = nullptr;
    Battle::OrvikFogConfigure* configure = nullptr;
    Platform::CameraRig::VirtualCamera* field = nullptr;
    Platform::CameraRig::VirtualCamera* cave = nullptr;
};

TEST_F(FogConfigureTest, TheFogFollowsTheActiveRigCamera) {
    // Two frames leave room for the brain to pick its camera and for the configurer to pass the
    // matching fog on.
    RunFrames(2);
    EXPECT_EQ(configure->targetCamera().Value().get(), field);
    EXPECT_EQ(fog->current(), defaultFog);

    cave->SetPriority(20);
    RunFrames(2);
    EXPECT_EQ(fog->current(), caveFog);
    EXPECT_EQ(NearPlane(), 2.0f);

    // A camera without an override brings the default back.
    cave->SetPriority(1);
    RunFrames(2);
    EXPECT_EQ(fog->current(), defaultFog);
    EXPECT_EQ(NearPlane(), 10.0f);
}

TEST_F(FogConfigureTest, TheSameCameraOnLaterFramesAppliesOnce) {
    RunFrames(2);
    // Plants a value that neither setting contains. If the fog were applied again during the next
    // three frames, it would be overwritten with 10.
    Platform::Render::Shader::SetGlobalFloat("_FogNearPlane", -1);
    RunFrames(3);
    EXPECT_EQ(NearPlane(), -1.0f);

    // A new fog instance is a change too.
    Platform::Core::Object::Destroy(fog->gameObject());
    RunFrames(1);
    auto* next = GameObject::Create("NextFog")->AddComponent<Battle::OrvikFog>();
    // The live camera is still the one without an override, so the new instance's own default,
    // here the cave fog, is what must become current.
    next->defaultSetting = caveFog;
    RunFrames(2);
    EXPECT_EQ(next->current(), caveFog);
}

// The observed survivor at 100 HP; the impulse source template is an object with a source.
class CameraImpulserTest : public EngineFixture {
protected:
    // Nothing is attached here: each test attaches the character itself, after changing the
    // options or the template if it needs to.
    void SetUp() override {
        EngineFixture::SetUp();
        sourceTemplate = GameObject::CreateTemplate("Shake");
        sourceTemplate->AddComponent<Platform::CameraRig::ImpulseSource>();
        character = GameObject::Create("Survivor")->AddComponent<Battle::CharacterBehaviour>();
        character->SetMaxHp(100);
        character->SetActualHp(100);
        impulser = GameObject::Create("Hud")->AddComponent<Battle::TakenDamageCameraImpulser>();
        impulser->impulseSourceTemplate = sourceTemplate;
        impulser->damageThreshold = 20;
    }

    // Counts the impulses the source has recorded. Without a source it gives 0, so tests can also
    // call it when none was created.
    std::size_t Shakes() const { return impulser->impulseSource() ? impulser->impulseSource()->GeneratedImpulses().size() : 0; }

    std::shared_ptr<GameObject> sourceTemplate;
    Battle::CharacterBehaviour* character = nullptr;
    Battle::TakenDamageCameraImpulser* impulser = nullptr;
};

TEST_F(CameraImpulserTest, ALossOfAtLeastTheThresholdShakesUntilDetached) {
    impulser->AttachCharacter(character);
    ASSERT_NE(impulser->impulseSource(), nullptr);
    // Losses are measured from the previous value: 100 to 81 is 19 and stays below the threshold,
    // while 81 to 61 is exactly 20 and counts.
    character->SetActualHp(81);  // 19
    EXPECT_EQ(Shakes(), 0u);
    character->SetActualHp(61);  // exactly 20
    EXPECT_EQ(Shakes(), 1u);
    character->SetActualHp(100);  // a gain
    character->SetActualHp(30);   // 70
    EXPECT_EQ(Shakes(), 2u);

    // Attaching again makes no second source and keeps one subscription.
    auto* source = impulser->impulseSource();
    impulser->AttachCharacter(character);
    EXPECT_EQ(impulser->impulseSource(), source);
    // A single loss of 30. Had the second attach added another subscription, the count would go
    // from 2 to 4 instead of 3.
    character->SetActualHp(0);
    EXPECT_EQ(Shakes(), 3u);

    // The loss of 90 after this call is far above the threshold, so an unchanged count shows that
    // the subscription is gone.
    impulser->DetachCharacter();
    character->SetActualHp(100);
    character->SetActualHp(10);
    EXPECT_EQ(Shakes(), 3u);
}

TEST_F(CameraImpulserTest, TheShakeOptionCountsAtAttachOnly) {
    Repository::OptionSettingRepository options("LooksTestOptionSetting", nullptr);
    OptionSettingModel settings;
    settings.CameraShakeDisabled = true;
    options.Set(settings);
    // The repository must be injected before attaching, because the option is consulted at that
    // moment.
    impulser->Inject(&options);

    impulser->AttachCharacter(character);
    character->SetActualHp(0);
    EXPECT_EQ(Shakes(), 0u);

    settings.CameraShakeDisabled = false;
    options.Set(settings);
    character->SetActualHp(100);
    character->SetActualHp(0);
    EXPECT_EQ(Shakes(), 0u);  // still the attach-time answer

    // Attaching the same character again reads the option afresh, so the next loss shakes.
    impulser->AttachCharacter(character);
    character->SetActualHp(100);
    character->SetActualHp(0);
    EXPECT_EQ(Shakes(), 1u);
}

TEST_F(CameraImpulserTest, TheShakeStartsAtTheBattleCamera) {
    TemplateCatalog catalog;
    auto cameraAsset = catalog.Add("Test/Looks/ShakeCamera", [] {
        auto root = GameObject::CreateTemplate("ShakeCamera");
        auto* tps = root->AddComponent<Battle::TpsCamera>();
        tps->virtualCamera = root->AddComponent<Platform::CameraRig::VirtualCamera>();
        return root;
    });
    auto* organizer = GameObject::Create("CameraOrganizer")->AddComponent<Battle::CameraOrganizer>();
    // The camera is loaded asynchronously, which is why the test waits for a current one before
    // moving it.
    organizer->Transit(cameraAsset, 10);
    ASSERT_TRUE(RunUntil([&] { return organizer->current() != nullptr; }, 120));
    // Away from the origin, so a source left at its default place would fail the checks below.
    organizer->current()->SetPosition({5, 6, 7});

    impulser->AttachCharacter(character);
    character->SetActualHp(50);
    ASSERT_EQ(Shakes(), 1u);
    EXPECT_EQ(impulser->impulseSource()->transform()->position(), Vector3(5, 6, 7));
    // The recorded impulse keeps a position of its own, so the source has to be moved before it
    // generates; moving it afterwards would satisfy only the check on the transform.
    EXPECT_EQ(impulser->impulseSource()->GeneratedImpulses().back().position, Vector3(5, 6, 7));
}

TEST_F(CameraImpulserTest, WithoutASourceNothingShakes) {
    impulser->impulseSourceTemplate = nullptr;
    impulser->AttachCharacter(character);
    character->SetActualHp(0);
    EXPECT_EQ(impulser->impulseSource(), nullptr);
    // Nothing is asserted after this direct call: the test passes if it returns normally without a
    // source.
    impulser->GenerateImpulse();
}

}  // namespace
}  // namespace Orvik::Testing
