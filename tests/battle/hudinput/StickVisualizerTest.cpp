/*
 * Feeds scripted touches and gamepad movement to an on-screen stick and checks what the visualiser
 * makes of them: where the base sits, how far the thumb is offset and how opaque the canvas group
 * is. The fixture puts the stick, the group and the visualiser on one object, and the tests
 * alternate input calls with RunFrames because the input takes effect as frames run. The last test
 * calls the update directly through a subclass instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/input/Gamepad.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/onscreen/OnScreenStick.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "src/battle/hud/input/StickVisualizer.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::StickVisualizer;
using Platform::Math::Vector2;
using Platform::UI::RectTransform;

// A stick area in the lower-left quarter of the screen: the on-screen stick writes the virtual
// gamepad's left stick and the visualiser shows it.
class StickVisualizerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        input = Platform::Input::ScriptedInputBackend::Install();
        auto* area = Node("StickArea", RootCanvas("Canvas", 0)->transform(), {1200, 540}, {-600, -270});
        auto* object = Node("Stick", area->transform(), {1200, 540});
        object->AddComponent<Platform::UI::Image>();
        // The object stays inactive until the control path, range and references are set, so
        // neither component wakes half configured.
        object->SetActive(false);
        stick = object->AddComponent<Platform::Input::OnScreenStick>();
        stick->SetControlPath("<Gamepad>/leftStick");
        stick->movementRange = 80;
        group = object->AddComponent<Platform::UI::CanvasGroup>();
        visualizer = object->AddComponent<StickVisualizer>();
        visualizer->onScreenStick = stick;
        visualizer->stickCanvasGroup = group;
        visualizer->stickRoot = Node("Root", object->transform())->GetComponent<RectTransform>();
        visualizer->stickThumb = Node("Thumb", visualizer->stickRoot->transform())->GetComponent<RectTransform>();
        object->SetActive(true);
        // With no drag threshold, a small finger movement reaches the stick as a drag at once.
        events->pixelDragThreshold = 0;
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Platform::Input::OnScreenStick* stick = nullptr;
    Platform::UI::CanvasGroup* group = nullptr;
    StickVisualizer* visualizer = nullptr;
};

TEST_F(StickVisualizerTest, TheBaseAppearsUnderTheFingerAndTheKnobShowsTheStick) {
    RunFrames(1);
    EXPECT_EQ(visualizer->MovementRange(), 80.0f);
    input->TouchDown(0, {300, 200});  // the area's centre is (600, 270)
    RunFrames(1);
    // Positions are relative to the area's centre: 300 - 600 = -300 and 200 - 270 = -70.
    EXPECT_EQ(visualizer->PointerDownPos(), Vector2(-300, -70));
    EXPECT_EQ(visualizer->stickRoot->anchoredPosition(), Vector2(-300, -70));
    EXPECT_TRUE(visualizer->Dragging());
    EXPECT_EQ(group->alpha(), 1.0f);

    // A move of 40 against a range of 80 reads as 0.5, and the thumb is drawn at 0.5 × 80 = 40.
    input->TouchMove(0, {340, 200});
    RunFrames(1);
    EXPECT_EQ(visualizer->stickThumb->anchoredPosition(), Vector2(40, 0)) << "half the range: the stick reads 0.5";

    input->TouchUp(0, {340, 200});
    RunFrames(1);
    EXPECT_EQ(visualizer->stickThumb->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(visualizer->stickRoot->anchoredPosition(), Vector2(-300, -70)) << "the base stays";
    EXPECT_FALSE(visualizer->Dragging());
}

TEST_F(StickVisualizerTest, ItFadesOverFadeTimeOnceReleasedAndStaysLitWhileTheStickMoves) {
    visualizer->fadeTime = 0.5f;
    input->TouchDown(0, {300, 200});
    // The release is queued to come later, so the first ten frames below run with the finger still
    // down.
    input->TouchUp(0, {300, 200}, 10);
    RunFrames(10);
    EXPECT_EQ(group->alpha(), 1.0f) << "no fade while held";
    RunFrames(16);
    // A fade time of 0.5 s lasts 30 frames, so 16 frames after the release the alpha is 1 - 16/30,
    // about 0.47.
    EXPECT_NEAR(group->alpha(), 1.0f - 16.0f / 30.0f, 1e-4f) << "from the frame of the release";
    // 46 frames since the release is more than the fade needs, so the alpha has to stop at 0 and
    // not go below it.
    RunFrames(30);
    EXPECT_EQ(group->alpha(), 0.0f);

    input->GamepadConnect();
    input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {0.0f, 0.2f});
    RunFrames(1);
    // The stick's 0.2 is beyond the 0.1 rest zone, so the fade restarts from full and loses one
    // frame's share within the same frame. The thumb goes to 0.2 × 80 = 16.
    EXPECT_NEAR(group->alpha(), 1.0f - 1.0f / 30.0f, 1e-4f) << "a moved gamepad stick lights it, then it fades as ever";
    EXPECT_EQ(visualizer->stickThumb->anchoredPosition(), Vector2(0, 16));
    // The length of (0.05, 0.05) is about 0.07, inside the rest zone. Six frames of fading leave
    // 0.8; a stick that still counted as moved would hold the alpha near 0.97 and fail the check.
    input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {0.05f, 0.05f});
    RunFrames(5);
    EXPECT_LT(group->alpha(), 1.0f - 4.0f / 30.0f) << "a stick within 0.1 of rest does not";
}

TEST_F(StickVisualizerTest, SwitchingItOffOrOnStartsItFadedOut) {
    input->TouchDown(0, {300, 200});
    RunFrames(1);
    // The finger is still down here, so the zero alpha comes from the switch itself and not from a
    // finished fade.
    visualizer->SetEnabled(false);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(visualizer->Fade(), 0.0f);
    EXPECT_FALSE(visualizer->gameObject()->activeSelf());
    visualizer->SetEnabled(true);
    EXPECT_TRUE(visualizer->gameObject()->activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
}

// Runs a frame of the visualiser by hand.
class StickVisualizerStepper : public StickVisualizer {
public:
    // Calling the update directly lets an exception travel straight to the EXPECT_THROW around the
    // call.
    void Step() { Update(); }
};

TEST_F(StickVisualizerTest, AStickTypeOutsideTheTwoSticksFails) {
    auto* object = Platform::Core::GameObject::Create("Other");
    object->SetActive(false);
    auto* stepper = object->AddComponent<StickVisualizerStepper>();
    // The stepper has no stick, group or rects assigned, so this call also shows that an update
    // copes with those fields being unset.
    stepper->targetStickType = StickVisualizer::StickType::RStick;
    EXPECT_NO_THROW(stepper->Step());
    stepper->targetStickType = static_cast<StickVisualizer::StickType>(2);
    EXPECT_THROW(stepper->Step(), std::out_of_range);
}

}  // namespace
}  // namespace Orvik::Testing
