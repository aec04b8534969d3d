/*
 * Checks three screen-wide looks: a camera's field of view that follows the screen's shape, a
 * shadow distance that follows how far the view looks down, and a fog opt-out written to the
 * renderers below a character. The tests change the screen size, a rotation, a volume or a flag,
 * run frames and read the result from the camera, the pipeline settings or the property blocks.
 * The shadow cases depend on frame order, since the lengths read while a camera renders count from
 * the following frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipelineSettings.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "platform/ui/Camera.h"
#include "src/battle/hud/looks/CameraFovFromAspectRatio.h"
#include "src/battle/hud/looks/ChangeCharacterShaderFogBelowHierarchy.h"
#include "src/battle/hud/looks/ShadowAdjuster.h"
#include "src/battle/hud/looks/ShadowDistance.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CameraFovFromAspectRatio;
using Battle::CameraFovFromAspectRatioData;
using Platform::Core::GameObject;
using Platform::Core::Screen;
using Platform::Render::RenderPipelineSettings;
using Platform::UI::Camera;

using ScreenLooksTest = EngineFixture;

TEST_F(ScreenLooksTest, TheFieldOfViewFollowsTheScreenShape) {
    struct Case {
        const char* name;
        int width, height;
        bool heightOverWidth;
        float expected;
    };
    const float high = 2732.0f / 2048, base = 1920.0f / 1080;
    // The view narrows in a straight line from 90 at the high aspect, about 1.334, to 60 at the
    // base aspect, about 1.778. For 1600 by 1000 that is 90 - 30 * 0.266 / 0.444, about 72.
    const float between = 90 - 30 * (1.6f - high) / (base - high);
    // Beyond either end the angle is held. 1024 by 768 is 1.3333, just under the high aspect of
    // 1.3340, so it gets 90 and no more. A height of 0 has no usable aspect and must still give a
    // finite angle.
    const Case cases[] = {
        {"the high aspect", 2732, 2048, false, 90},
        {"the base aspect", 1920, 1080, false, 60},
        {"a 4:3 screen is just past the high one", 1024, 768, false, 90},
        {"between the two it is linear", 1600, 1000, false, between},
        {"wider screens stay at the base", 2400, 1080, false, 60},
        {"taller than the high aspect stays high", 1000, 1000, false, 90},
        {"height over width at the high aspect", 2732, 2048, true, 90},
        {"height over width at the base aspect", 1920, 1080, true, 60},
        {"a screen with no height keeps the high view", 1920, 0, false, 90},
    };
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    auto* fov = object->AddComponent<CameraFovFromAspectRatio>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = std::make_shared<CameraFovFromAspectRatioData>();
        data->rebirthHxV = c.heightOverWidth;
        fov->setting = data;
        // Reset together with the setting, so a case does not start from the data of the one
        // before.
        fov->current = nullptr;
        Screen::SetSize(c.width, c.height);
        RunFrames(1);
        EXPECT_NEAR(camera->fieldOfView, c.expected, 1e-3f);
    }
}

TEST_F(ScreenLooksTest, EqualAspectsGiveTheHighViewAndNoSettingsChangeNothing) {
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    auto* fov = object->AddComponent<CameraFovFromAspectRatio>();
    // Neither 60 nor 90, so a write made without a setting would be noticed.
    camera->fieldOfView = 45;
    Screen::SetSize(1920, 1080);
    RunFrames(1);
    EXPECT_EQ(camera->fieldOfView, 45.0f);

    auto same = std::make_shared<CameraFovFromAspectRatioData>();
    // With equal aspects there is no span to interpolate over, and a plain division by it would be
    // a division by zero. The high view of 90 is the answer instead.
    same->highAspect = same->baseAspect;
    fov->setting = same;
    RunFrames(1);
    EXPECT_EQ(camera->fieldOfView, 90.0f);
}

// The view object looks 45 degrees down; the camera renders at the end of each frame.
class ShadowAdjusterTest : public EngineFixture {
protected:
    // The adjuster sits on a view object apart from the camera: the pitch comes from the view,
    // while the camera's rendering triggers the reading of the volume.
    void SetUp() override {
        EngineFixture::SetUp();
        cameraObject = GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        auto* view = GameObject::Create("View");
        view->transform()->SetRotation(Platform::Math::Quaternion::Euler(45, 0, 0));
        adjuster = view->AddComponent<Battle::ShadowAdjuster>();
    }

    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    Battle::ShadowAdjuster* adjuster = nullptr;
};

TEST_F(ShadowAdjusterTest, LookingDownShortensTheShadowsOnceTheVolumeIsRead) {
    // The factor for a pitch of 45 degrees is its cosine, about 0.707.
    const float factor = std::cos(std::numbers::pi_v<float> / 4);
    EXPECT_NEAR(adjuster->CameraFactor(), factor, 1e-5f);
    RunFrames(1);  // the first frame still uses the component's own lengths (50, 20)
    // The distance is the maximum minus the factor times the span between maximum and minimum: 50
    // - 30 * 0.707 is about 28.8. Once the minimum has become 10 the span is 40 and the result
    // about 21.7.
    EXPECT_NEAR(RenderPipelineSettings::shadowDistance(), 50 - 30 * factor, 1e-4f);
    RunFrames(1);
    EXPECT_EQ(adjuster->minShadowDist, 10.0f);
    EXPECT_NEAR(RenderPipelineSettings::shadowDistance(), 50 - 40 * factor, 1e-4f);
}

TEST_F(ShadowAdjusterTest, AVolumeSetsTheLengthsAndOnlyBaseGameCamerasReadThem) {
    auto* volumeObject = GameObject::Create("Volume");
    auto* volume = volumeObject->AddComponent<Platform::Render::Volume>();
    volume->isGlobal = true;
    volume->sharedProfile = std::make_shared<Platform::Render::VolumeProfile>();
    auto& lengths = volume->sharedProfile->Add<Battle::ShadowDistance>();
    lengths.MaxShadowLength = Platform::Render::FloatParameter{80, true};
    lengths.MinShadowLength = Platform::Render::FloatParameter{30, true};

    // The cameras that must not read the volume come first. Once a Base camera of the Game type
    // has read 80, the component keeps it, and a check for 50 would prove nothing.
    camera->renderType = Platform::UI::CameraRenderType::Overlay;
    RunFrames(2);
    EXPECT_EQ(adjuster->maxShadowDist, 50.0f);
    camera->renderType = Platform::UI::CameraRenderType::Base;
    camera->cameraType = Platform::UI::CameraType::Preview;
    // Two frames, because lengths read at the end of one frame are used in the next.
    RunFrames(2);
    EXPECT_EQ(adjuster->maxShadowDist, 50.0f);

    camera->cameraType = Platform::UI::CameraType::Game;
    RunFrames(2);
    EXPECT_EQ(adjuster->maxShadowDist, 80.0f);
    EXPECT_EQ(adjuster->minShadowDist, 30.0f);

    // Looking level or up leaves the longest shadows.
    adjuster->transform()->SetRotation(Platform::Math::Quaternion::Euler(-30, 0, 0));
    // One frame is enough, as the lengths were read earlier and only the factor changes: 80 - 50 *
    // 0 = 80.
    RunFrames(1);
    EXPECT_EQ(adjuster->CameraFactor(), 0.0f);
    EXPECT_EQ(RenderPipelineSettings::shadowDistance(), 80.0f);
}

TEST_F(ScreenLooksTest, FogOptOutReachesInactiveRenderersAndKeepsTheirBlocks) {
    auto* root = GameObject::Create("Character");
    auto* fogOptOut = root->AddComponent<Battle::ChangeCharacterShaderFogBelowHierarchy>();
    auto* body = GameObject::Create("Body", root->transform())->AddComponent<Platform::Render::MeshRenderer>();
    auto* hiddenObject = GameObject::Create("Cape", root->transform());
    auto* hidden = hiddenObject->AddComponent<Platform::Render::MeshRenderer>();
    // Switched off after the renderer is added, so the search below the root has to take in
    // inactive objects.
    hiddenObject->SetActive(false);
    Platform::Render::MaterialPropertyBlock tint;
    tint.SetColor("_Tint", Platform::Math::Color::red());
    // The body already has a block when the opt-out runs. The tint surviving shows that the flag
    // is merged into the block and does not replace it.
    body->SetPropertyBlock(tint);

    RunFrames(1);  // off by default
    // The cape is the one to ask, because the body has a block of its own from the tint.
    EXPECT_FALSE(hidden->HasPropertyBlock());

    fogOptOut->DoUpdate = true;
    RunFrames(1);
    Platform::Render::MaterialPropertyBlock block;
    body->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_IgnoreFog"), 1.0f);
    EXPECT_EQ(block.GetColor("_Tint"), Platform::Math::Color::red());
    hidden->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_IgnoreFog"), 1.0f);

    fogOptOut->IgnoreFog = false;
    RunFrames(1);
    body->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_IgnoreFog"), 0.0f);
    // Turning the option off writes 0 and keeps the property in the block. The value alone might
    // not tell a written 0 from a property that is absent.
    EXPECT_TRUE(block.HasProperty("_IgnoreFog"));
}

}  // namespace
}  // namespace Orvik::Testing
