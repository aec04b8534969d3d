/*
 * Checks the rig beneath the battle cameras: which virtual camera the brain shows, how it blends,
 * where a following camera sits, and what impulses, projection and rendering report. Tests of the
 * brain place virtual cameras, run frames and read the main camera's transform, which the brain
 * moves. DefaultBlend is shared state that the brain reads when it switches, so it is set before
 * the frame of the switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camerarig/ImpulseSource.h"
#include "platform/core/Application.h"
#include "platform/ui/RenderPipelineManager.h"
#include "platform/ui/RenderTexture.h"
#include "src/battle/hud/AfterCameraUpdateObserver.h"
#include "tests/battle/hudcamera/HudCameraStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CameraOrganizer;
using Platform::CameraRig::CameraBlendDefinition;
using Platform::CameraRig::CameraBlendStyle;
using Platform::CameraRig::VirtualCamera;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

class CameraRigTest : public HudCameraStage {
protected:
    // Gives the camera its priority right after adding it, before a frame runs, so the brain first
    // weighs it with that priority.
    VirtualCamera* Virtual(const std::string& name, int priority, const Vector3& position) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* camera = go->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }
    // Shows the result of the last frame run: moving a virtual camera does not move the main
    // camera until the brain updates.
    Vector3 MainPosition() const { return mainCamera->transform()->position(); }
};

TEST_F(CameraRigTest, TheBrainShowsTheHighestPriorityAndTheLatestOnATie) {
    auto* low = Virtual("low", 1, {1, 0, 0});
    auto* high = Virtual("high", 5, {2, 0, 0});
    // A cut takes no time even with a blend time of 1.0, so one frame is enough to arrive.
    brain->DefaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 1.0f);
    RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_EQ(MainPosition(), Vector3(2, 0, 0));

    auto* tied = Virtual("tied", 5, {3, 0, 0});
    RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), tied);
    // With the tied camera off and the other lowered from 5 to -1, the camera at priority 1 is the
    // highest left.
    tied->SetEnabled(false);
    high->SetPriority(-1);
    RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    EXPECT_EQ(MainPosition(), Vector3(1, 0, 0));
}

// The weight of the incoming camera halfway through a one-second blend, by style.
TEST_F(CameraRigTest, ASwitchBlendsByTheDefaultBlendItFinds) {
    struct Case {
        CameraBlendStyle style;
        float halfway;  // x of the main camera, blending from 0 to 10
    };
    // The eased values fit powers of 0.5: squared it gives 2.5 of 10, cubed 1.25. The out styles
    // mirror them: 10 - 2.5 = 7.5 and 10 - 1.25 = 8.75.
    const std::vector<Case> cases{{CameraBlendStyle::Cut, 10.0f},     {CameraBlendStyle::Linear, 5.0f},  {CameraBlendStyle::EaseInOut, 5.0f},
                                  {CameraBlendStyle::EaseIn, 2.5f},   {CameraBlendStyle::EaseOut, 7.5f}, {CameraBlendStyle::HardIn, 1.25f},
                                  {CameraBlendStyle::HardOut, 8.75f}};
    auto* from = Virtual("from", 1, {0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        from->SetPriority(100);
        // Going back to the start must be a cut, or the last case's blend style would still be
        // moving the main camera when this case begins.
        brain->DefaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
        RunFrames(1);
        ASSERT_EQ(MainPosition(), Vector3(0, 0, 0));
        auto* to = Virtual("to", 200, {10, 0, 0});
        // Set after the cut has been used and before the next frame, in which the brain notices
        // the new camera and reads the blend.
        brain->DefaultBlend = CameraBlendDefinition(c.style, 1.0f);
        RunFrames(31);  // the switch frame, then half a second
        EXPECT_NEAR(MainPosition().x, c.halfway, 0.05f);
        // 71 frames in all, which is past the end of a 60-frame blend.
        RunFrames(40);
        EXPECT_NEAR(MainPosition().x, 10.0f, 1e-4f);
        EXPECT_FALSE(brain->IsBlending());
        // At 200 this camera would outrank the starting camera's 100 in the next case, so it has
        // to go.
        Platform::Core::Object::Destroy(to->gameObject());
        RunFrames(1);
    }
}

TEST_F(CameraRigTest, AVirtualCameraSitsBehindWhatItFollowsAndFacesWhatItLooksAt) {
    auto* camera = Virtual("rig", 1, {});
    // The offset turns with the target. A yaw of 90 degrees points its forward along +x, so 4
    // behind (0, 1, 0) is (-4, 1, 0), and looking back at it faces (1, 0, 0).
    camera->followOffset = {0, 0, -4};
    auto* follow = GameObject::Create("follow")->transform();
    follow->SetPosition({0, 1, 0});
    follow->SetRotation(Platform::Math::Quaternion::Euler(0, 90, 0));
    camera->SetFollow(follow);
    camera->SetLookAt(follow);
    RunFrames(1);
    EXPECT_NEAR(Vector3::Distance(MainPosition(), {-4, 1, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(mainCamera->transform()->forward(), {1, 0, 0}), 0.0f, 1e-4f);
}

// The brain moves in late update before anything that waits for the cameras.
TEST_F(CameraRigTest, AfterTheCameraUpdateTheMainCameraHasMovedForTheFrame) {
    brain->DefaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    auto* camera = Virtual("rig", 1, {0, 0, 0});
    // Makes the camera active before the recording starts, so that no switch falls within the
    // three frames.
    RunFrames(1);
    std::vector<float> seen;
    // An observer told before the brain had moved would see the previous frame's place: 0, 1, 2
    // instead of 1, 2, 3.
    auto subscription = Orvik::Battle::AfterCameraUpdateObserver::Instance()->OnLateUpdate().Subscribe(
        [&](auto) { seen.push_back(MainPosition().x); });
    for (int frame = 1; frame <= 3; ++frame) {
        camera->transform()->SetPosition({static_cast<float>(frame), 0, 0});
        RunFrames(1);
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3}));
    // The handler writes to a local vector, so it must not outlive the test.
    subscription->Dispose();
}

TEST_F(CameraRigTest, AnImpulseIsRecordedWhereItWasSent) {
    auto* source = GameObject::Create("shake")->AddComponent<Platform::CameraRig::ImpulseSource>();
    source->transform()->SetPosition({1, 2, 3});
    // The list of all impulses is shared by the sources, so it is emptied to make the total of 2
    // exact.
    Platform::CameraRig::ImpulseSource::ClearAllImpulses();
    source->GenerateImpulse();
    source->GenerateImpulseAt({4, 5, 6}, {0, 0, 1});
    ASSERT_EQ(source->GeneratedImpulses().size(), 2u);
    EXPECT_EQ(source->GeneratedImpulses()[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(source->GeneratedImpulses()[0].velocity, source->defaultVelocity);
    EXPECT_EQ(source->GeneratedImpulses()[1].position, Vector3(4, 5, 6));
    EXPECT_EQ(Platform::CameraRig::ImpulseSource::AllImpulses().size(), 2u);
}

TEST_F(CameraRigTest, ViewportPointsAreScreenFractionsWithDepthInZ) {
    Platform::Core::Screen::SetResolution(1600, 900, false);
    mainCamera->transform()->SetPositionAndRotation({}, Platform::Math::Quaternion::identity());
    // With 90 degrees the view's half height equals the depth: at depth 5 the top edge is y = 5
    // and the left edge x = -5 * aspect.
    mainCamera->fieldOfView = 90.0f;
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    const float aspect = 1600.0f / 900.0f;
    // The last point lies behind the camera: it keeps the centre as its fraction, and its depth is
    // negative.
    const std::vector<Case> cases{{{0, 0, 5}, {0.5f, 0.5f, 5}},
                                  {{0, 5, 5}, {0.5f, 1.0f, 5}},
                                  {{-5 * aspect, -5, 5}, {0.0f, 0.0f, 5}},
                                  {{0, 0, -5}, {0.5f, 0.5f, -5}}};
    for (const auto& c : cases) {
        const auto v = mainCamera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(Vector3::Distance(v, c.viewport), 0.0f, 1e-4f) << v.x << "," << v.y << "," << v.z;
    }
}

TEST_F(CameraRigTest, RenderingOnceIntoATemporaryTextureTellsTheListenersAndFillsIt) {
    std::vector<std::string> events;
    // The ids are kept because the listeners are registered globally and capture a local vector;
    // both are removed at the end of the test.
    const int begin = Platform::UI::RenderPipelineManager::AddBeginCameraRenderingListener(
        [&](Platform::UI::Camera& camera) { events.push_back("begin " + camera.gameObject()->name()); });
    const int end = Platform::UI::RenderPipelineManager::AddEndCameraRenderingListener(
        [&](Platform::UI::Camera& camera) { events.push_back("end " + camera.gameObject()->name()); });
    auto texture = Platform::UI::RenderTexture::GetTemporary(320, 180);
    EXPECT_EQ(Platform::UI::RenderTexture::TemporaryCount(), 1);
    mainCamera->targetTexture = texture;
    mainCamera->Render();
    // Detached before the release, so the camera does not keep a texture that has been given back.
    mainCamera->targetTexture = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"begin Main Camera", "end Main Camera"}));
    EXPECT_EQ(texture->renderCount(), 1);
    EXPECT_EQ(texture->renderedBy(), mainCamera->GetInstanceID());
    Platform::UI::RenderTexture::ReleaseTemporary(texture);
    EXPECT_EQ(Platform::UI::RenderTexture::TemporaryCount(), 0);
    Platform::UI::RenderPipelineManager::RemoveBeginCameraRenderingListener(begin);
    Platform::UI::RenderPipelineManager::RemoveEndCameraRenderingListener(end);
}

// The controlled character's own camera follows it at the base priority.
TEST_F(CameraRigTest, TheLocalCharactersCameraFollowsItAtTheBasePriority) {
    auto* character = Target("survivor", {3, 0, 7});
    organizer->Follow(character);
    // The cut lets the position be compared without waiting for a blend. No target is passed, so
    // the camera follows the organizer's.
    organizer->Transit(CameraTemplate("Own", CameraBlendStyle::Cut, 0.0f), CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    EXPECT_EQ(organizer->CurrentCamera()->Priority(), CameraOrganizer::BaseCameraPriority);
    EXPECT_EQ(brain->ActiveVirtualCamera(), dynamic_cast<Orvik::Battle::TpsCamera*>(organizer->CurrentCamera())->virtualCamera.get());
    // The template sets no follow offset, so the main camera stands exactly at the character's
    // position.
    EXPECT_EQ(MainPosition(), Vector3(3, 0, 7));
    character->transform()->SetPosition({4, 0, 7});
    RunFrames(1);
    EXPECT_EQ(MainPosition(), Vector3(4, 0, 7));
}

}  // namespace
