/*
 * Exercises buttons, toggles, selectables, drags and dropdowns through pointer, touch, key and
 * gamepad input. Input reaches the controls in two ways: queued on the scripted backend, where it
 * takes effect as frames run, or sent straight to the event system, where the result can be read
 * at once. Screen points matter throughout: the centre is (1200, 540), and a node placed at an
 * offset from it is hit at the centre plus that offset. Clicks and drag calls are collected in
 * lists, so their order is checked too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;
using Platform::Core::GameObject;
using Platform::Input::Key;
using Platform::Input::MouseButton;
using Platform::Math::Vector2;

namespace {

// A selectable that records every state the engine shows it.
class RecordingSelectable : public Selectable {
public:
    std::vector<SelectionState> transitions;

protected:
    // Records first and then calls the base, so the control still shows its normal look while
    // being watched.
    void DoStateTransition(SelectionState state, bool instant) override {
        transitions.push_back(state);
        Selectable::DoStateTransition(state, instant);
    }
};

// Records the drag calls it receives under its name.
class DragRecorder : public Platform::Core::Behaviour,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    // Must be set before any drag reaches the component, since Add uses it without a check.
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    // The position is cut to whole pixels so that the log text can be compared exactly.
    void OnDrag(PointerEventData& data) override { Add("drag " + std::to_string(static_cast<int>(data.position.x))); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }

private:
    // The object's name comes first, which lets several recorders share one log and shows the
    // order of calls between them.
    void Add(const std::string& what) { log->push_back(gameObject()->name() + " " + what); }
};

class ControlsTest : public Orvik::Testing::UiFixture {
protected:
    // The backend is installed after the base set-up and before the canvas and controls exist, so
    // all input in a test comes from the script.
    void SetUp() override {
        UiFixture::SetUp();
        input = Platform::Input::ScriptedInputBackend::Install();
        canvas = RootCanvas("Canvas", 0);
    }
    void Watch(Button* button, const std::string& name) {
        // The name is captured by value, because the string passed in may be a temporary that is
        // gone by the time of the click.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, TouchesFromTheInputSystemPressAndClick) {
    auto* a = MakeButton("A", canvas->transform(), {400, 300});
    auto* b = MakeButton("B", canvas->transform(), {1000, 300});
    Watch(a, "a");
    Watch(b, "b");

    // Two fingers in one frame: each presses its own button.
    input->TouchDown(0, {400, 300});
    input->TouchDown(1, {1000, 300});
    RunFrames(1);
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    input->TouchUp(0, {400, 300});
    input->TouchCancel(1);  // the device took it: no click
    RunFrames(1);
    // Only the lifted finger clicks. The cancelled one releases its button without a click.
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    EXPECT_NE(b->currentSelectionState(), Selectable::SelectionState::Pressed);

    // A tap between two frames lands on one frame and lifts on the next.
    input->Tap(0, {1000, 300});
    RunFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    RunFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ControlsTest, OnlyThePrimaryMouseButtonPressesAndClicks) {
    auto* a = MakeButton("A", canvas->transform(), {400, 300});
    Watch(a, "a");
    // The toggle sits at offset (0, 0), so the pointer finds it at (1200, 540).
    auto* toggle = Node("Toggle", canvas->transform(), {200, 100}, {0, 0})->AddComponent<Toggle>();
    toggle->gameObject()->AddComponent<Image>();

    for (auto button : {MouseButton::Right, MouseButton::Middle}) {
        input->MouseMove({400, 300});
        input->MouseDown(button);
        RunFrames(1);
        // The pointer over the button highlights it, but the right or middle button must not take
        // it on to Pressed.
        EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Highlighted);
        input->MouseUp(button);
        // Moving to the toggle before the second press tries the same mouse button on another kind
        // of control.
        input->MouseMove({1200, 540});
        input->MouseDown(button);
        input->MouseUp(button);
        RunFrames(3);
    }
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);

    // The same spot does click with the left button, which proves that the earlier silence was not
    // due to a missed target.
    input->MouseClick(MouseButton::Left, {400, 300});
    RunFrames(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(ControlsTest, APressSelectsASubmitClicksTheSelectionAndAPressElsewhereDropsIt) {
    auto* a = MakeButton("A", canvas->transform(), {400, 300});
    Watch(a, "a");
    auto* recorderObject = Node("Recorder", canvas->transform(), {200, 100}, {0, 300});
    recorderObject->AddComponent<Image>();
    auto* recorder = recorderObject->AddComponent<RecordingSelectable>();
    // With navigation off the control can be pressed but never becomes the selection, which the
    // last part of the test relies on.
    recorder->navigation = Selectable::NavigationMode::None;

    input->KeyPress(Key::Enter);  // nothing selected: nothing happens
    RunFrames(2);
    events->Tap({400, 300});
    ASSERT_EQ(events->currentSelectedGameObject(), a->gameObject());
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Selected);
    // The tap that selected the button also clicked it, so the list is emptied to leave only the
    // submits.
    clicks.clear();

    input->KeyPress(Key::Enter);
    RunFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    // The pressed look shows for the fade duration, then the selected one again.
    RunFrames(3);
    // Four frames after the submit the tint is still darker than the selected colour; twenty
    // frames later the fade back must be over.
    EXPECT_LT(a->targetGraphic()->tintColor().r, a->colors.selectedColor.r);
    RunFrames(20);
    EXPECT_EQ(a->targetGraphic()->tintColor(), a->colors.selectedColor);
    input->GamepadButtonDown(Platform::Input::GamepadButton::South);
    RunFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a"}));

    // A control without navigation is pressed but not selected, and the former selection goes.
    events->PointerDown(0, {1200, 840});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Normal);
    events->PointerUp(0, {1200, 840});
    // The hook sees every state the control shows: enabled, entered, pressed, lifted, left.
    using S = Selectable::SelectionState;
    EXPECT_EQ(recorder->transitions, (std::vector<S>{S::Normal, S::Highlighted, S::Pressed, S::Highlighted, S::Normal}));
}

// No frame runs in this test, so each state read shows that the trigger took effect within the
// call that caused it.
TEST_F(ControlsTest, TheAnimationTransitionSetsTheStateTrigger) {
    auto controller = std::make_shared<Platform::Animation::AnimatorController>();
    for (const char* name : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        auto clip = std::make_shared<Platform::Animation::AnimationClip>();
        clip->name = name;
        controller->states.push_back({name, clip});
        // One any-state transition per name leads to the state of the same name, so setting a
        // trigger shows directly in the current state.
        controller->anyStateTransitions.push_back({name, name});
    }
    // The offset puts the button at (1200 - 800, 540 - 240) = (400, 300), where the pointer goes
    // down below.
    auto* go = Node("Animated", canvas->transform(), {200, 100}, {-800, -240});
    go->AddComponent<Image>();
    auto* animator = go->AddComponent<Platform::Animation::Animator>();
    animator->runtimeAnimatorController = controller;
    auto* button = go->AddComponent<Button>();
    button->transition = Selectable::Transition::Animation;
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };

    events->PointerDown(0, {400, 300});
    EXPECT_EQ(state(), "Pressed");
    events->PointerUp(0, {400, 300});
    EXPECT_EQ(state(), "Selected");
    button->SetInteractable(false);
    EXPECT_EQ(state(), "Disabled");
    // A trigger left set could pull the animator back to Pressed later, so none may remain after
    // the moves.
    EXPECT_FALSE(animator->IsTriggerSet("Pressed"));
}

TEST_F(ControlsTest, ADragBeginsPastTheThresholdAndTakesTheClickFromWhatWasPressed) {
    std::vector<std::string> log;
    // A list that drags, with a button in it, and a drop target beside it.
    auto* list = Node("List", canvas->transform(), {600, 600}, {-600, 0});
    list->AddComponent<Image>();
    list->AddComponent<DragRecorder>()->log = &log;
    // The button has no drag handlers of its own. A drag starting on it therefore goes to the
    // list, its parent.
    auto* button = MakeButton("Item", list->transform(), {600, 540});
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Watch(button, "item");
    auto* target = Node("Target", canvas->transform(), {300, 300}, {400, 0});
    target->AddComponent<Image>();
    target->AddComponent<DragRecorder>()->log = &log;

    events->PointerDown(0, {600, 540});
    events->PointerMove(0, {605, 540});  // within 10 pixels: no drag yet
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    events->PointerMove(0, {620, 540});
    // 20 pixels from the press is past the threshold, and that one move gives both the begin and
    // the first drag call. The button loses its pressed state in the same step.
    EXPECT_EQ(log, (std::vector<std::string>{"List begin", "List drag 620"}));
    EXPECT_NE(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    events->PointerMove(0, {1600, 540});
    events->PointerUp(0, {1600, 540});
    // The target is centred at x = 1200 + 400 = 1600. Lifting there calls the drop on the target
    // before the end on the list.
    EXPECT_EQ(log, (std::vector<std::string>{"List begin", "List drag 620", "List drag 1600", "Target drop", "List end"}));
    EXPECT_TRUE(clicks.empty());

    // Without moving, the same press is a click and no drag.
    log.clear();
    events->Tap({600, 540});
    EXPECT_EQ(clicks, std::vector<std::string>{"item"});
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlsTest, ADropdownShowsItsOptionsAndAPickChangesTheValue) {
    auto* go = Node("Dropdown", canvas->transform(), {400, 80}, {0, 0});
    auto* image = go->AddComponent<Image>();
    auto* dropdown = go->AddComponent<Dropdown>();
    dropdown->SetTargetGraphic(image);
    auto* caption = Node("Label", go->transform(), {400, 80})->AddComponent<Text>();
    // The caption covers the whole control, so it is taken out of raycasts and taps land on the
    // image behind it.
    caption->raycastTarget = false;
    dropdown->SetCaptionText(caption);
    std::vector<int> values;
    auto subscription = dropdown->OnValueChangedAsObservable().Subscribe([&](int v) { values.push_back(v); });

    dropdown->SetValue(2);  // no options: ignored
    dropdown->AddOptions(std::vector<std::string>{"one", "two", "three"});
    EXPECT_EQ(caption->text(), "one");
    // With three options, 7 becomes the last index, 2, and subscribers hear 2.
    dropdown->SetValue(7);  // clamped
    // Changes the value and the caption but tells no subscriber, so the later pick of 2 counts as
    // a real change.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "two");

    events->Tap({1200, 540});
    ASSERT_TRUE(dropdown->IsExpanded());
    auto* item = dropdown->ListItem(2);
    ASSERT_NE(item, nullptr);
    auto* rect = item->GetComponent<RectTransform>();
    // Tap wants a screen point. The centre of the item's own rectangle is transformed out of its
    // local space and used directly as one.
    events->Tap(rect->TransformPoint(rect->rect().center()));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    RunFrames(1);  // the list goes at the end of the frame

    // A tap beside the open list closes it without a change.
    events->Tap({1200, 540});
    ASSERT_TRUE(dropdown->IsExpanded());
    events->Tap({100, 1000});
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    // The leading 0 is the value before any change, the first 2 the clamped 7, and the second 2
    // the picked item. The quiet change to 1, the closing tap and ClearOptions add nothing.
    EXPECT_EQ(values, (std::vector<int>{0, 2, 2}));
    // The subscriber writes to a local vector by reference, so it is detached before that vector
    // goes out of scope.
    subscription->Dispose();
}

}  // namespace
