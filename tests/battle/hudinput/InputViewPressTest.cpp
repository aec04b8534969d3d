#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Gamepad.h"
#include "tests/battle/hudinput/InputViewFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Platform::Input::Key;
using UI::Input::ButtonInteractionType;

// A shown input view with one registered layout: Jump on press (pad south, space), Attack held
// (right trigger, the left mouse button), BehindLook on press (b), Call held (c).
class InputViewPressTest : public InputViewFixture {
protected:
    void SetUp() override {
        InputViewFixture::SetUp();
        pad = AddLayoutTemplate("Test/Pad", [] { return InputViewLayout("Pad", PressActions()); });
        RegisterInputViewLayout("pad", pad);
        view->Show();
        view->SetLayout("pad");
        ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60));
        subscriptions.Add(view->OnJumpPressed().Subscribe([this](auto) { ++jumps; }));
    }
    void TearDown() override {
        subscriptions.Dispose();
        InputViewFixture::TearDown();
    }
    static std::vector<InputViewAction> PressActions() {
        return {{ButtonActionType::Jump, {"<Gamepad>/buttonSouth", "<Keyboard>/space"}, ButtonInteractionType::OnPress},
                {ButtonActionType::Attack, {"<Gamepad>/rightTrigger", "<Mouse>/leftButton"}, ButtonInteractionType::Hold},
                {ButtonActionType::BehindLook, {"<Keyboard>/b"}, ButtonInteractionType::OnPress},
                {ButtonActionType::Call, {"<Keyboard>/c"}, ButtonInteractionType::Hold}};
    }
    // JumpPressed over `frames` frames, one letter a frame.
    std::string JumpFrames(int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            seen += view->JumpPressed() ? 'P' : '.';
        }
        return seen;
    }

    Platform::Assets::AssetReference pad;
    int jumps = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
};

// A finger on the Jump button writes 1 into the pad's south button; the on-press control, the
// layout's state and the view's flag are true for one frame and the stream fires once. The space
// key takes the same road.
TEST_F(InputViewPressTest, ATouchOrAKeyOnJumpPressesForOneFrame) {
    auto* jump = ShownButton(ButtonActionType::Jump);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->controlPath(), "<Gamepad>/buttonSouth");

    input->TouchDown(0, InputViewButtonCenter(0));
    EXPECT_EQ(JumpFrames(5), "P....");
    EXPECT_FLOAT_EQ(Platform::Input::Gamepad::Virtual().button(Platform::Input::GamepadButton::South).ReadValue(), 1.0f);
    EXPECT_EQ(jumps, 1);
    input->TouchUp(0, InputViewButtonCenter(0));
    RunFrames(2);
    EXPECT_FLOAT_EQ(Platform::Input::Gamepad::Virtual().button(Platform::Input::GamepadButton::South).ReadValue(), 0.0f);

    input->KeyDown(Key::Space);
    EXPECT_EQ(JumpFrames(4), "P...");
    input->KeyUp(Key::Space);
    EXPECT_EQ(JumpFrames(2), "..");
    EXPECT_EQ(jumps, 2);
}

TEST_F(InputViewPressTest, AHiddenViewReadsNothingWhileItsFlagsStillFollow) {
    input->KeyDown(Key::C);
    input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {0.6f, 0.0f});
    RunFrames(2);
    EXPECT_TRUE(view->CallPressed());
    EXPECT_GT(view->LeftStick().x, 0.5f);

    int calls = 0;
    subscriptions.Add(view->OnCallPressed().Subscribe([&](auto) { ++calls; }));
    EXPECT_EQ(calls, 1) << "a held flag replays to a new subscriber while input is on";

    view->Hide();
    RunFrames(2);
    EXPECT_FALSE(view->CallPressed());
    EXPECT_EQ(view->LeftStick().x, 0.0f);
    view->EnableInput(false);
    view->Show();
    EXPECT_FALSE(view->CallPressed()) << "shown but input off";
    view->EnableInput(true);
    EXPECT_TRUE(view->CallPressed()) << "the flag kept following the held key";
    EXPECT_EQ(calls, 1);
}

// A client's runner takes no tick in some frames and two in others to keep pace with the host: the
// one-frame jump of a frame no tick took goes with the next tick, once; a frame's ticks all carry
// what reads pressed in it.
TEST_F(InputViewPressTest, AJumpOfAFrameNoTickTookGoesWithTheNextTickOnce) {
    struct Case {
        const char* name;
        std::vector<int> ticksPerFrame;  // from the frame the jump is read in
        std::string jumpsPerTick;
    };
    const auto jumpsPerTick = [&](const std::vector<int>& ticksPerFrame) {
        std::string seen;
        for (int ticks : ticksPerFrame) {
            RunFrames(1);
            for (int t = 0; t < ticks; ++t)
                seen += (view->TakeTickButtons() & ButtonActionType::Jump) == ButtonActionType::Jump ? 'P' : '.';
        }
        return seen;
    };
    for (const auto& c : {Case{"a tick each frame", {1, 1, 1}, "P.."}, Case{"none in the jump's frame", {0, 1, 1}, "P."},
                          Case{"none for two frames", {0, 0, 1, 1}, "P."}, Case{"two in the jump's frame", {2, 1}, "PP."}}) {
        SCOPED_TRACE(c.name);
        view->TakeTickButtons();
        input->KeyDown(Key::Space);
        EXPECT_EQ(jumpsPerTick(c.ticksPerFrame), c.jumpsPerTick);
        input->KeyUp(Key::Space);
        RunFrames(2);
    }

    // A held call goes with every tick; released in a frame no tick took, with the next one still.
    view->TakeTickButtons();
    input->KeyDown(Key::C);
    RunFrames(2);
    EXPECT_EQ(view->TakeTickButtons(), ButtonActionType::Call);
    RunFrames(1);  // still held; no tick
    input->KeyUp(Key::C);
    RunFrames(1);
    EXPECT_EQ(view->TakeTickButtons(), ButtonActionType::Call) << "held in the frame before, which no tick took";
    EXPECT_EQ(view->TakeTickButtons(), ButtonActionType::None);

    // With the input off a tick carries nothing, and what waited stays behind.
    input->KeyDown(Key::Space);
    RunFrames(1);
    input->KeyUp(Key::Space);
    RunFrames(1);
    view->EnableInput(false);
    EXPECT_EQ(view->TakeTickButtons(), ButtonActionType::None);
    view->EnableInput(true);
    EXPECT_EQ(view->TakeTickButtons(), ButtonActionType::None);
}

TEST_F(InputViewPressTest, MaskedOrSwitchedOffActionsReadFalseWhileHeld) {
    input->KeyDown(Key::C);
    RunFrames(2);
    ASSERT_TRUE(view->CallPressed());

    view->SetButtonActionMask(ButtonActionType::Jump);
    RunFrames(1);
    EXPECT_FALSE(view->CallPressed()) << "masked out";
    view->ClearButtonActionMask();
    RunFrames(1);
    EXPECT_TRUE(view->CallPressed());

    view->EnableButton(ButtonActionType::Call, false);
    RunFrames(1);
    EXPECT_FALSE(view->CallPressed()) << "switched off, though the key reads pressed";
    EXPECT_FALSE(ShownButton(ButtonActionType::Call)->gameObject()->activeSelf());
    view->EnableButton(ButtonActionType::Call, true);
    RunFrames(1);
    EXPECT_TRUE(view->CallPressed());
    EXPECT_TRUE(ShownButton(ButtonActionType::Call)->gameObject()->activeSelf());
}

// A layout that lends its buttons: its actions held across the override count only once released.
TEST_F(InputViewPressTest, AHeldButtonMadePendingByAnOverrideCountsAgainAfterARelease) {
    auto* lender = Platform::Core::Instantiate(
        InputViewLayout("Lender", {{ButtonActionType::Call, {"<Keyboard>/c"}, ButtonInteractionType::Hold},
                                   {ButtonActionType::LeftCursorMove, {"<Keyboard>/leftArrow"}, ButtonInteractionType::Hold}})
            .get(),
        view->transform());
    auto* lenderButtons = lender->GetComponent<Battle::InGameInputButtonsView>();
    input->KeyDown(Key::C);
    RunFrames(2);
    ASSERT_TRUE(view->CallPressed());

    view->Override(lenderButtons);
    EXPECT_TRUE(view->CheckCurrentViewIsActive(lenderButtons));
    RunFrames(3);
    EXPECT_FALSE(view->CallPressed()) << "held across the override";
    input->KeyUp(Key::C);
    RunFrames(1);
    input->KeyDown(Key::C);
    input->KeyDown(Key::LeftArrow);
    RunFrames(2);
    EXPECT_TRUE(view->CallPressed());
    EXPECT_TRUE(view->LeftCursorMovePressed()) << "the lender's own action";

    view->ClearOverride();
    EXPECT_FALSE(view->CheckCurrentViewIsActive(lenderButtons));
    RunFrames(2);
    EXPECT_FALSE(view->CallPressed()) << "pending again after the override ends";
    EXPECT_FALSE(view->LeftCursorMovePressed());
}

TEST_F(InputViewPressTest, AToggledLookBehindSurvivesALayoutChange) {
    SetToggleBehindLook(true);
    RegisterInputViewLayout("other", AddLayoutTemplate("Test/Other", [] { return InputViewLayout("Other", PressActions()); }));
    view->SetLayout("other");  // the rebuild makes the look-behind a toggle
    ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60));
    input->KeyPress(Key::B);
    RunFrames(3);
    ASSERT_TRUE(view->BehindLookPressed());

    view->SetLayout("pad");
    ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60));
    RunFrames(2);
    EXPECT_TRUE(view->BehindLookPressed());
}

// The stick: D over A, W over S, keys past the dead range only, the response curve on the length.
TEST_F(InputViewPressTest, TheLeftStickAddsTheKeysAndFollowsTheResponseCurve) {
    view->leftStickResponseCurve = Platform::Animation::AnimationCurve({{0.0f, 0.2f}, {1.0f, 0.6f}});
    struct Case {
        std::vector<Key> keys;
        Platform::Math::Vector2 stick;
        float deadRange;
        Platform::Math::Vector2 expected;
    };
    const float half = 0.4f;  // the curve at 0.5
    for (const auto& c : {Case{{Key::D, Key::A}, {}, 0.05f, {0.6f, 0.0f}},
                          Case{{Key::W, Key::S}, {}, 0.05f, {0.0f, 0.6f}},
                          Case{{Key::A}, {}, 1.0f, {0.0f, 0.0f}},
                          Case{{}, {0.0f, -0.5f}, 1.0f, {0.0f, -half}},
                          Case{{}, {}, 0.05f, {0.0f, 0.0f}}}) {
        view->stickDeadRange = c.deadRange;
        for (auto key : c.keys) input->KeyDown(key);
        input->MoveGamepadStick(Platform::Input::GamepadStick::Left, c.stick);
        RunFrames(1);
        const auto stick = view->LeftStick();
        EXPECT_NEAR(stick.x, c.expected.x, 1e-5f) << c.keys.size() << " keys, dead range " << c.deadRange;
        EXPECT_NEAR(stick.y, c.expected.y, 1e-5f) << c.keys.size() << " keys, dead range " << c.deadRange;
        for (auto key : c.keys) input->KeyUp(key);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Orvik::Testing
