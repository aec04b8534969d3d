/*
 * Checks a controller that blends the fog, skybox, sky mesh and sea mesh between their authored
 * colours and a dark set, following a timed switch. The fixture prepares the targets and an
 * inactive controller, and a test may move it to another scene or clear its references before
 * waking it. Once awake, the controller waits for its own scene to be active, then tints copies of
 * the materials at the switch's current rate. Destroying it brings the authored colours back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/fog/EnvironmentColorController.h"
#include "src/battle/fog/OrvikFog.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::EnvironmentColorController;
using Battle::OrvikFog;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Render::Material;
using Platform::Render::RenderSettings;

const Color kEnvSkyMain{0.4f, 0.6f, 1.0f, 1};
const Color kEnvSkyAdd{0.1f, 0.1f, 0.2f, 1};
const Color kEnvSea{0.0f, 0.3f, 0.5f, 1};
const Color kEnvRipple{0.8f, 0.9f, 1.0f, 1};
// Each dark colour differs from the authored one it replaces, so a target that was left untinted
// fails its comparison.
const Color kEnvDarkSky{0.05f, 0.0f, 0.1f, 1};
const Color kEnvDarkSkyAdd{0.0f, 0.0f, 0.0f, 1};
const Color kEnvDarkSea{0.0f, 0.05f, 0.05f, 1};
const Color kEnvDarkRipple{0.1f, 0.1f, 0.1f, 1};
const Color kEnvDarkFog{0.2f, 0.1f, 0.1f, 1};

// A stage with a skybox, a sky mesh (its renderer one level down), a sea mesh and the fog; the
// controller is made inactive so each test can place it before it wakes.
class EnvironmentColorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        skybox = std::make_shared<Material>("Skybox/Gradient");
        // The name lets a test recognise the controller's copy by the suffix added to it.
        skybox->SetName("Sky");
        skybox->SetColor("_Color", kEnvSkyMain);
        skybox->SetColor("_ColorAdd", kEnvSkyAdd);
        RenderSettings::SetSkybox(skybox);

        auto* fogObject = GameObject::Create("Fog");
        fog = fogObject->AddComponent<OrvikFog>();

        skyMesh = GameObject::Create("SkyMesh");
        auto skyMaterial = std::make_shared<Material>("Sky/Mesh");
        skyMaterial->SetColor("_Color", kEnvSkyMain);
        skyMaterial->SetColor("_ColorAdd", kEnvSkyAdd);
        GameObject::Create("Dome", skyMesh->transform())->AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(skyMaterial);
        // Kept so that a test can check the shared material itself, apart from the copy the
        // controller tints.
        skyShared = skyMaterial;

        seaMesh = GameObject::Create("SeaMesh");
        auto seaMaterial = std::make_shared<Material>("Sea");
        seaMaterial->SetColor("_BaseColor", kEnvSea);
        seaMaterial->SetColor("_RippleColor", kEnvRipple);
        seaMesh->AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(seaMaterial);

        controllerObject = GameObject::Create("Environment");
        // Waking starts the initialisation, so the object stays inactive until a test has arranged
        // scene and targets.
        controllerObject->SetActive(false);
        controller = controllerObject->AddComponent<EnvironmentColorController>();
        // The rate runs from 0 (authored) to 1 (dark) over one second, which is 60 frames here.
        controller->colorSwitch = {.isOn = false, .period = 1, .onValue = 1, .offValue = 0};
        controller->darkSkyColorMain = kEnvDarkSky;
        controller->darkSkyColorAddition = kEnvDarkSkyAdd;
        controller->darkSeaColor = kEnvDarkSea;
        controller->darkSeaRippleColor = kEnvDarkRipple;
        controller->darkFogMultiplyColor = kEnvDarkFog;
        controller->orvikFog = fog;
        controller->skyMesh = skyMesh;
        controller->seaMesh = seaMesh;
    }

    // Asks the render settings instead of the fixture's `skybox`, because the controller puts a
    // copy in its place and tints that.
    Color SkyboxColor() const { return RenderSettings::skybox()->GetColor("_Color"); }

    std::shared_ptr<Material> skybox;
    std::shared_ptr<Material> skyShared;
    OrvikFog* fog = nullptr;
    GameObject* skyMesh = nullptr;
    GameObject* seaMesh = nullptr;
    GameObject* controllerObject = nullptr;
    EnvironmentColorController* controller = nullptr;
};

TEST_F(EnvironmentColorTest, FullyDarkTintsEveryTargetAndDestructionRestoresThem) {
    controllerObject->SetActive(true);
    ASSERT_TRUE(controller->initialized());
    // Jumps to the end value without blending, so a single frame is enough to see the full dark
    // colours.
    controller->colorSwitch.CutIn();
    RunFrames(1);

    EXPECT_EQ(fog->MultiplyColor(), kEnvDarkFog);
    EXPECT_EQ(SkyboxColor(), kEnvDarkSky);
    EXPECT_EQ(RenderSettings::skybox()->GetColor("_ColorAdd"), kEnvDarkSkyAdd);
    EXPECT_EQ(controller->skyMeshMaterial()->GetColor("_Color"), kEnvDarkSky);
    EXPECT_EQ(controller->seaMeshMaterial()->GetColor("_BaseColor"), kEnvDarkSea);
    EXPECT_EQ(controller->seaMeshMaterial()->GetColor("_RippleColor"), kEnvDarkRipple);
    // Tinting works on copies: the shared materials stay as authored.
    EXPECT_EQ(skybox->GetColor("_Color"), kEnvSkyMain);
    EXPECT_EQ(skyShared->GetColor("_Color"), kEnvSkyMain);
    EXPECT_EQ(RenderSettings::skybox()->name(), "Sky(Clone)");

    Platform::Core::Object::Destroy(controllerObject);
    RunFrames(1);
    // The fog tint is a multiplier, so its neutral value is white rather than a stored colour.
    EXPECT_EQ(fog->MultiplyColor(), Color::white());
    EXPECT_EQ(SkyboxColor(), kEnvSkyMain);
    auto* dome = skyMesh->transform()->GetChild(0)->gameObject()->GetComponent<Platform::Render::MeshRenderer>();
    EXPECT_EQ(dome->material()->GetColor("_ColorAdd"), kEnvSkyAdd);
    EXPECT_EQ(seaMesh->GetComponent<Platform::Render::MeshRenderer>()->material()->GetColor("_RippleColor"), kEnvRipple);
}

TEST_F(EnvironmentColorTest, TheBlendFollowsTheSwitchFrameByFrame) {
    controllerObject->SetActive(true);
    // The blend advances with the frames, so the returned task need not be awaited.
    controller->In().Forget();
    RunFrames(30);
    EXPECT_NEAR(controller->currentRate().Value(), 0.5f, 1e-4f);
    // Halfway between white and the dark fog: red is 1 + (0.2 - 1) × 0.5 = 0.6 and green is 0.55.
    const Color half = Color::Lerp(Color::white(), kEnvDarkFog, 0.5f);
    EXPECT_NEAR(fog->MultiplyColor().r, half.r, 1e-4f);
    EXPECT_NEAR(fog->MultiplyColor().g, half.g, 1e-4f);
    // Values outside 0..1 are clamped.
    controller->UpdateColors(3);
    EXPECT_EQ(fog->MultiplyColor(), kEnvDarkFog);
}

TEST_F(EnvironmentColorTest, TheSkyboxWaitsUntilItsOwnSceneIsActive) {
    auto* stage = engine->CreateScene("Stage");
    // The controller now belongs to a scene that is not the active one, so it must not touch the
    // skybox, which at this point belongs to another scene.
    engine->MoveToScene(controllerObject, stage);
    controllerObject->SetActive(true);
    RunFrames(3);
    EXPECT_FALSE(controller->initialized());
    EXPECT_EQ(RenderSettings::skybox(), skybox);
    // The blend runs meanwhile, but nothing is tinted before initialisation.
    controller->In().Forget();
    RunFrames(6);
    EXPECT_EQ(fog->MultiplyColor(), Color::white());

    ASSERT_TRUE(Platform::Scenes::SceneManager::SetActiveScene(stage));
    RunFrames(2);
    EXPECT_TRUE(controller->initialized());
    EXPECT_NE(RenderSettings::skybox(), skybox);
    // The blend was not held back by the wait: it has run for 6 + 2 frames, about 8/60 = 0.13.
    // Initialisation must therefore pick up at the current rate and not start from zero.
    const float rate = controller->currentRate().Value();
    EXPECT_GT(rate, 0.1f);
    EXPECT_EQ(SkyboxColor(), Color::Lerp(kEnvSkyMain, kEnvDarkSky, rate));
    EXPECT_EQ(fog->MultiplyColor(), Color::Lerp(Color::white(), kEnvDarkFog, rate));
}

TEST_F(EnvironmentColorTest, DestroyedWhileWaitingForItsSceneItLeavesTheSkyboxAlone) {
    auto* stage = engine->CreateScene("Stage");
    engine->MoveToScene(controllerObject, stage);
    controllerObject->SetActive(true);
    // Lets the controller begin its wait, so that the destruction interrupts a wait in progress.
    RunFrames(1);
    Platform::Core::Object::Destroy(controllerObject);
    RunFrames(1);
    // This is the event the destroyed controller was waiting for. A wait that outlived it would
    // now swap the skybox.
    ASSERT_TRUE(Platform::Scenes::SceneManager::SetActiveScene(stage));
    RunFrames(2);
    EXPECT_EQ(RenderSettings::skybox(), skybox);
    EXPECT_EQ(fog->MultiplyColor(), Color::white());
}

TEST_F(EnvironmentColorTest, OutWaitsItsPeriodUnlessTheNextSwitchComesFirst) {
    controllerObject->SetActive(true);
    // Starts from fully dark, so the way out covers the whole range.
    controller->colorSwitch.CutIn();
    auto out = controller->Out();
    // 30 frames are half the period and the 31 after them pass its end, so the task has to
    // complete in between.
    RunFrames(30);
    EXPECT_FALSE(out.IsCompleted());
    RunFrames(31);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_FALSE(out.IsFaulted());
    EXPECT_EQ(controller->currentRate().Value(), 0.0f);

    // The switch is already off, yet the task still waits out its period. That leaves it pending
    // when In() is called ten frames later.
    auto pending = controller->Out();
    RunFrames(10);
    auto in = controller->In();
    // In() does not wait for its blend: its task is complete on return, unlike that of Out().
    EXPECT_TRUE(in.IsCompleted());
    // The pending Out() learns of the new switch only as frames run, so its cancellation is
    // checked one frame later.
    RunFrames(1);
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_TRUE(controller->colorSwitch.isOn);
}

TEST_F(EnvironmentColorTest, MissingTargetsAreSkipped) {
    // Cleared while the controller is still inactive, so it goes through its whole initialisation
    // without a target.
    controller->orvikFog = nullptr;
    controller->skyMesh = nullptr;
    controller->seaMesh = nullptr;
    RenderSettings::SetSkybox(nullptr);
    controllerObject->SetActive(true);
    controller->colorSwitch.CutIn();
    RunFrames(1);
    EXPECT_TRUE(controller->initialized());
    EXPECT_EQ(controller->skyMaterial(), nullptr);
    // The fog still exists in the scene but is no longer referenced, so it must stay untinted.
    EXPECT_EQ(fog->MultiplyColor(), Color::white());
    // Destruction has no colours to restore here and must still get through the frame without
    // failing.
    Platform::Core::Object::Destroy(controllerObject);
    RunFrames(1);
}

}  // namespace
}  // namespace Orvik::Testing
