/*
 * Runs single tutorial steps against a bare context, built in code rather than read from a script,
 * and watches the tasks they return. A task already complete when DoStep returns means that the
 * step does not hold the script; for the others the tests run frames until the task ends or a
 * limit is reached. What a step did is then read from the context's camera and marker managers, or
 * from the captured log. Timed checks count in frames of 1/60 s and allow two frames of error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/BattleTutorialStepTemplates.h"
#include "src/tutorial/battle/steps/CallTutorialStep.h"
#include "src/tutorial/battle/steps/CreateCameraTutorialStep.h"
#include "src/tutorial/battle/steps/CreateMarkerTutorialStep.h"
#include "src/tutorial/battle/steps/DebugTutorialStep.h"
#include "src/tutorial/battle/steps/DestroyCameraTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForAimPadControlledTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForMarkerTouchedTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForSecondsTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForTutorialEventTutorialStep.h"
#include "platform/assets/Addressables.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Tutorial {
namespace {

using Platform::Core::GameObject;

// A tutorial context on its own object, the step templates registered, and two places.
class FlowStepsTest : public Testing::EngineFixture {
protected:
    // The templates have to be registered before the two loads at the end, which ask for them by
    // their addresses.
    void SetUp() override {
        EngineFixture::SetUp();
        BattleTutorialStepTemplates::Register();
        context = GameObject::Create("Context")->AddComponent<BattleTutorialContext>();
        here = GameObject::Create("Here")->transform();
        there = GameObject::Create("There")->transform();
        // Moves one place away from the origin, so that the spot a camera stands on and the spot
        // it looks at differ.
        there->SetPosition({0, 0, 10});
        cameraTemplate = Platform::Assets::Addressables::LoadAssetImmediate<GameObject>(
            Platform::Assets::RuntimeKey(std::string(BattleTutorialStepTemplates::Camera)));
        markerTemplate = Platform::Assets::Addressables::LoadAssetImmediate<GameObject>(
            Platform::Assets::RuntimeKey(std::string(BattleTutorialStepTemplates::Marker)));
    }
    void TearDown() override {
        BattleTutorialStepTemplates::Unregister();
        EngineFixture::TearDown();
    }

    // The camera stands at one place and looks at the other. FadeOutTime is not set, so a step
    // made with the fade holds for the type's default time.
    std::shared_ptr<CreateCameraTutorialStep> CameraStep(const std::string& id, bool fade) {
        auto step = std::make_shared<CreateCameraTutorialStep>();
        step->Id = id;
        step->CameraTemplate = cameraTemplate;
        step->At = here;
        step->LookAt = there;
        step->FadeOut3DScene = fade;
        return step;
    }
    std::shared_ptr<CreateMarkerTutorialStep> MarkerStep(const std::string& id) {
        auto step = std::make_shared<CreateMarkerTutorialStep>();
        step->Id = id;
        // Markers are made at the second place, and the marker test relies on it when it checks
        // the parent.
        step->At = there;
        step->MarkerTemplate = markerTemplate;
        return step;
    }
    // Goes through the manager's current list on each call and gives null when the id is not
    // there, so the same lookup serves to find a marker and to show that it is gone.
    BattleTutorialMarker* MarkerWithId(const std::string& id) const {
        for (auto* marker : context->MarkerManager().Markers())
            if (marker->Id == id) return marker;
        return nullptr;
    }

    BattleTutorialContext* context = nullptr;
    Platform::Core::Transform* here = nullptr;
    Platform::Core::Transform* there = nullptr;
    std::shared_ptr<GameObject> cameraTemplate;
    std::shared_ptr<GameObject> markerTemplate;
};

// Without the fade the camera is made and the step done in the same frame; with it the step holds
// FadeOutTime of game time (no overlay: the fades themselves are at once).
TEST_F(FlowStepsTest, ACameraStepHoldsOnlyWithItsFade) {
    auto plain = CameraStep("Plain", false)->DoStep(*context, {});
    EXPECT_TRUE(plain.IsCompleted());
    // Ends the test if the camera is lacking, because at() below throws for an unknown key.
    ASSERT_TRUE(context->CameraManager().Cameras().contains("Plain"));
    auto* camera = context->CameraManager().Cameras().at("Plain").get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->LookAt(), there);
    EXPECT_EQ(camera->Priority(), BattleTutorialStepTemplates::CameraPriority);

    // Taken before the step begins, so that the whole hold is measured.
    const float start = Platform::Core::Time::time();
    auto faded = CameraStep("Faded", true);
    EXPECT_EQ(faded->FadeOutTime, 0.5f);
    auto task = faded->DoStep(*context, {});
    // The camera exists as soon as DoStep returns, although the task is still pending: the fade
    // delays the end of the step, not the making of the camera.
    EXPECT_TRUE(context->CameraManager().Cameras().contains("Faded"));
    EXPECT_FALSE(task.IsCompleted());
    // The hold of 0.5 s is about 30 frames; the limit of 120 leaves room and still ends a step
    // that never finishes.
    Await(task, 120);
    // Two frames are about 0.033 s, so a hold between roughly 0.467 s and 0.533 s passes.
    EXPECT_NEAR(Platform::Core::Time::time() - start, 0.5f, 2.0f / 60.0f);
}

// Removing a camera the script never made raises, which ends the scenario there.
TEST_F(FlowStepsTest, RemovingAnUnknownCameraEndsTheScenario) {
    auto* object = GameObject::Create("Scenario");
    auto* scenario = object->AddComponent<TutorialScenario>();
    auto destroy = std::make_shared<DestroyCameraTutorialStep>();
    destroy->Id = "Never";
    // A probe: its message can reach the log only if the scenario goes on past the failed removal.
    auto after = std::make_shared<DebugTutorialStep>();
    after->debugMessage = "after the removal";
    scenario->Steps = {destroy, after};
    Platform::Core::LogCapture log;
    EXPECT_NE(Failure(scenario->Play(*context, {}), 10), nullptr);
    EXPECT_FALSE(log.Contains("after the removal"));

    // A camera that was made goes with its step.
    Await(CameraStep("Made", false)->DoStep(*context, {}), 1);
    // The same step object is used again with an id that now exists, so the id is what makes the
    // difference between failing and removing.
    destroy->Id = "Made";
    Await(destroy->DoStep(*context, {}), 1);
    EXPECT_FALSE(context->CameraManager().Cameras().contains("Made"));
}

// The wait counts touches from its start only, ignores other ids, and removes its marker.
TEST_F(FlowStepsTest, AMarkerWaitCountsOnlyLaterTouchesOfItsId) {
    // Two markers are made so that the wait for "Tower" can be tried against touches of another
    // id.
    Await(MarkerStep("Tower")->DoStep(*context, {}), 1);
    Await(MarkerStep("Other")->DoStep(*context, {}), 1);
    auto* tower = MarkerWithId("Tower");
    auto* other = MarkerWithId("Other");
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(tower->transform()->parent(), there);

    tower->Touch();  // before the wait: not counted
    auto wait = std::make_shared<WaitForMarkerTouchedTutorialStep>();
    wait->MarkerId = "Tower";
    auto task = wait->DoStep(*context, {});
    // These frames give the early touch time to show up, should the wait count it after all.
    RunFrames(2);
    EXPECT_FALSE(task.IsCompleted());
    other->Touch();
    RunFrames(1);
    EXPECT_FALSE(task.IsCompleted());
    tower->Touch();
    // No frame is run between the touch and this check: the wait completes within the call to
    // Touch.
    EXPECT_TRUE(task.IsCompleted());
    RunFrames(1);
    // The marker is looked up again by id, because the earlier pointer must not be used once the
    // wait has removed its object.
    EXPECT_EQ(MarkerWithId("Tower"), nullptr);
    EXPECT_NE(MarkerWithId("Other"), nullptr);
}

// The angle between two aims, as the step measures it: either direction, and a turn back lowers it.
TEST_F(FlowStepsTest, TheAimAngleIsTheTurnEitherWay) {
    using Q = Platform::Math::Quaternion;
    struct Case {
        float pitch, yaw;
        float expected;
    };
    // A yaw of 270 is the same aim as a turn of 90 the other way, so both expect 90, and 180 is
    // the largest angle there is. The last row is a turn too small to matter: it must give a
    // number near 0, and a result that is not a number would fail the comparison.
    const std::vector<Case> cases = {
        {0, 0, 0}, {0, 90, 90}, {0, 270, 90}, {0, -90, 90}, {30, 0, 30}, {0, 180, 180}, {0, 45, 45}, {0, 0.0001f, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(WaitForAimPadControlledTutorialStep::AngleBetween(Q::Euler(0, 0, 0), Q::Euler(c.pitch, c.yaw, 0)), c.expected, 0.05f)
            << c.pitch << ", " << c.yaw;
}

// The aim step compares from the frame after its start; 90 degrees either way completes it; without
// a pad it logs and goes on.
TEST_F(FlowStepsTest, TheAimStepWaitsForTheTurn) {
    // Each direction gets a pad of its own. It starts at yaw 200 and pitch 10 rather than at zero,
    // so a step that measured from zero instead of from the aim at its start would be found out.
    for (float direction : {1.0f, -1.0f}) {
        auto* pad = GameObject::Create("Pad")->AddComponent<Battle::AimingPad>();
        pad->SetYaw(200);
        pad->SetPitch(10);
        auto step = std::make_shared<WaitForAimPadControlledTutorialStep>();
        auto task = step->DoStep(*context, {});
        pad->SetYaw(200 + direction * 95);  // already turned, but compared only a frame later
        EXPECT_FALSE(task.IsCompleted());
        // The turn is brought back to 60 before any frame runs, so the 95 degrees set above are
        // never compared. From here the turns go 60, 89 and 90.5 from the starting yaw of 200, and
        // only the last passes 90.
        pad->SetYaw(200 + direction * 60);
        RunFrames(2);
        EXPECT_FALSE(task.IsCompleted()) << direction;
        pad->SetYaw(200 + direction * 89);
        RunFrames(1);
        EXPECT_FALSE(task.IsCompleted()) << direction;
        pad->SetYaw(200 + direction * 90.5f);
        RunFrames(1);
        EXPECT_TRUE(task.IsCompleted()) << direction;
        // The pad must be gone before the next turn of the loop, and before the part below that
        // needs a scene without one; the frame after it lets the removal take effect.
        Platform::Core::Object::Destroy(pad->gameObject());
        RunFrames(1);
    }

    Platform::Core::LogCapture log;
    auto none = std::make_shared<WaitForAimPadControlledTutorialStep>()->DoStep(*context, {});
    EXPECT_TRUE(none.IsCompleted());
    // The missing pad is an error in the log but not in the task, so a scenario would carry on
    // with its next step.
    EXPECT_EQ(none.Exception(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "AimingPad not found"));
}

// A cancelled wait ends with a cancellation; the event wait and the debug line are at once.
TEST_F(FlowStepsTest, WaitsCancelAndTheSmallStepsAreAtOnce) {
    Platform::Async::CancellationTokenSource cts;
    auto seconds = std::make_shared<WaitForSecondsTutorialStep>();
    seconds->seconds = 1.0f;
    auto task = seconds->DoStep(*context, cts.Token());
    // Thirty frames are half a second, so the cancellation falls in the middle of the one-second
    // wait.
    RunFrames(30);
    EXPECT_FALSE(task.IsCompleted());
    cts.Cancel();
    RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    // The result has to be asked for: a cancelled task counts as completed too, and only GetResult
    // tells the two apart.
    EXPECT_THROW(task.GetResult(), Platform::Async::OperationCanceledException);

    const float start = Platform::Core::Time::time();
    // The same step runs again with an empty token and must take its full second, so the cancelled
    // run has left nothing behind in it.
    Await(seconds->DoStep(*context, {}), 120);
    EXPECT_NEAR(Platform::Core::Time::time() - start, 1.0f, 2.0f / 60.0f);

    auto event = std::make_shared<WaitForTutorialEventTutorialStep>();
    // Nothing in this test raises such an event, and the step still completes at once.
    event->tutorialEvent = "anything";
    EXPECT_TRUE(event->DoStep(*context, {}).IsCompleted());
    Platform::Core::LogCapture log;
    auto debug = std::make_shared<DebugTutorialStep>();
    debug->debugMessage = "step reached";
    EXPECT_TRUE(debug->DoStep(*context, {}).IsCompleted());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Log, "step reached"));
}

// A call step plays its scenario to its end; an inactive one plays nothing.
TEST_F(FlowStepsTest, ACallPlaysItsScenario) {
    auto* object = GameObject::Create("Sub");
    auto* sub = object->AddComponent<TutorialScenario>();
    auto wait = std::make_shared<WaitForSecondsTutorialStep>();
    wait->seconds = 0.25f;
    auto debug = std::make_shared<DebugTutorialStep>();
    debug->debugMessage = "sub done";
    // The message comes after the wait, so finding it in the log proves that the scenario was
    // played to its last step.
    sub->Steps = {wait, debug};
    auto call = std::make_shared<CallTutorialStep>();
    call->scenario = sub;
    Platform::Core::LogCapture log;
    auto task = call->DoStep(*context, {});
    EXPECT_FALSE(task.IsCompleted());
    // The wait of 0.25 s takes about 15 frames, well within the limit of 60.
    Await(task, 60);
    EXPECT_TRUE(log.Contains("sub done"));

    // Without this the line from the first run would still be in the log and the last check could
    // not tell the runs apart.
    log.Clear();
    object->SetActive(false);
    EXPECT_TRUE(call->DoStep(*context, {}).IsCompleted());
    EXPECT_FALSE(log.Contains("sub done"));
}

}  // namespace
}  // namespace Orvik::Tutorial
