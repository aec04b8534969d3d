/*
 * Drives scripted touches and keys through the battle input system and checks which actions read
 * as pressed. A merge or an override installs a resolver, from which the system makes one control
 * for each mapped action. A virtual button bound to an action feeds the virtual gamepad, and the
 * system reads the action back from there. Scripted input shows only after a frame has run, so the
 * checks of presses come after RunFrames. A rebuild replaces the controls, so the tests ask the
 * system for them again instead of keeping pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/repositories/OptionSettingRepository.h"
#include "tests/battle/hudinput/HudInputMapping.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Orvik::Battle::ButtonActionType;
using Orvik::Battle::InGameInputSystem;
using Orvik::UI::Input::ButtonControlResolver;
using Orvik::UI::Input::ButtonInteractionType;
using Orvik::UI::Input::InputMapping;
using Orvik::UI::Input::VirtualButton;
using Platform::Input::Gamepad;
using Platform::Input::GamepadButton;
using Platform::Input::Key;
using Platform::Math::Color;
using Paths = std::vector<std::string>;

// The mapping is a temporary that ends with this call; the resolver is held by a shared pointer
// and lives on.
std::shared_ptr<ButtonControlResolver> InGameInputSystemResolver(std::vector<InputMapping::Definition> definitions) {
    return Orvik::Testing::HudInputMappingOf(std::move(definitions)).GetResolver();
}

// A battle scene's input: the event system, the virtual button system with its stored options, and
// a layout mapping Jump (on press) to the pad's south button and the space key, Call to nothing.
class InGameInputSystemTest : public Orvik::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        input = Platform::Input::ScriptedInputBackend::Install();
        options = std::make_unique<Orvik::Repository::OptionSettingRepository>("InGameInputSystemTestOption", nullptr);
        // A default model is stored before the system gets the repository, so each test starts
        // from the same options.
        options->Set({});
        system = Platform::Core::GameObject::Create("InputSystem")->AddComponent<InGameInputSystem>();
        system->Inject(options.get());
        canvas = RootCanvas("Canvas", 0);
    }
    // The layout callback is static and outlives a test. One test sets a lambda that captures a
    // local by reference, so it must be cleared here, or a later merge would call it after that
    // local is gone.
    void TearDown() override {
        InGameInputSystem::SetRebindCurrentLayout({});
        UiFixture::TearDown();
    }
    // Builds a new resolver on each call, so calling it again in a test forces a rebuild with the
    // same definitions. BehindLook is defined as on press here; a toggle seen on it comes from the
    // player's option.
    void MergeLayout() {
        system->Merge(InGameInputSystemResolver(
            {{ButtonActionType::Jump, ButtonInteractionType::OnPress, {"<Gamepad>/buttonSouth", "<Keyboard>/space"}},
             {ButtonActionType::BehindLook, ButtonInteractionType::OnPress, {"<Keyboard>/b"}},
             {ButtonActionType::Attack, ButtonInteractionType::Hold, {"<Gamepad>/rightTrigger"}}}));
    }
    // Reads the model, changes one flag and stores it again, which keeps the other options. The
    // test calls it before MergeLayout, since it checks the interaction on the control built
    // there.
    void SetToggleBehindLook(bool value) {
        auto model = options->Get();
        model.IsToggleBehindLook = value;
        options->Set(model);
    }
    VirtualButton* MakeVirtualButton(const std::string& name, Platform::Math::Vector2 center) {
        auto* ui = MakeButton(name, canvas->transform(), center);
        ui->image()->color = Color(0.2f, 0.4f, 0.6f, 0.8f);
        // The object stays inactive until the component has its button, so the component is not
        // active with the field unset.
        ui->gameObject()->SetActive(false);
        auto* button = ui->gameObject()->AddComponent<VirtualButton>();
        button->button = ui;
        ui->gameObject()->SetActive(true);
        return button;
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    std::unique_ptr<Orvik::Repository::OptionSettingRepository> options;
    InGameInputSystem* system = nullptr;
    Platform::UI::Canvas* canvas = nullptr;
};

TEST_F(InGameInputSystemTest, ATouchOnAVirtualButtonPressesItsActionForOneFrame) {
    MergeLayout();
    auto* jump = MakeVirtualButton("Jump", {400, 300});
    jump->Bind(ButtonActionType::Jump);
    EXPECT_EQ(jump->controlPath(), "<Gamepad>/buttonSouth");

    // One character for each frame: x where the action reads pressed, a dot where it does not.
    std::string frames;
    input->TouchDown(0, {400, 300});
    for (int i = 0; i < 5; ++i) {
        RunFrames(1);
        // The pad's value and the action are both up after the first frame, so the touch needs no
        // extra frame to pass through the virtual pad.
        if (i == 0) {
            EXPECT_EQ(Gamepad::Virtual().button(GamepadButton::South).ReadValue(), 1.0f);
        }
        frames += system->IsPress(ButtonActionType::Jump) ? 'x' : '.';
    }
    // Five held frames give x and four dots, and the released frame adds the last dot: holding
    // does not repeat an on-press action.
    input->TouchUp(0, {400, 300});
    RunFrames(1);
    EXPECT_EQ(Gamepad::Virtual().button(GamepadButton::South).ReadValue(), 0.0f);
    frames += system->IsPress(ButtonActionType::Jump) ? 'x' : '.';
    EXPECT_EQ(frames, "x.....");

    // The keyboard's path of the same action.
    input->KeyDown(Key::Space);
    RunFrames(1);
    EXPECT_TRUE(system->IsPress(ButtonActionType::Jump));
    RunFrames(1);
    EXPECT_FALSE(system->IsPress(ButtonActionType::Jump));
}

TEST_F(InGameInputSystemTest, AButtonOfAnUnmappedActionDrivesNoControl) {
    MergeLayout();
    auto* call = MakeVirtualButton("Call", {400, 300});
    // A path is planted before binding, so the checks below show that Bind replaces it for an
    // unmapped action and does not just leave a fresh field alone.
    call->controlPathInternal_ = "<Gamepad>/buttonNorth";
    call->Bind(ButtonActionType::Call);
    // An unmapped action answers with a list of one entry, not with a list of none.
    EXPECT_EQ(system->GetPaths(ButtonActionType::Call), Paths{""});
    EXPECT_EQ(call->controlPath(), "");
    EXPECT_EQ(call->control(), nullptr);
    EXPECT_FALSE(system->IsPress(ButtonActionType::Call));
    // Its interactable flag is left as it is: the action has no control to follow.
    call->Button()->SetInteractable(false);
    call->Rebind();
    EXPECT_FALSE(call->Button()->interactable());
    system->SetInteractive(ButtonActionType::Call, true);  // nothing to set
    EXPECT_FALSE(call->Button()->interactable());
}

TEST_F(InGameInputSystemTest, AButtonFollowsItsControlsInteractiveFlagAndTintsWhilePressed) {
    MergeLayout();
    auto* jump = MakeVirtualButton("Jump", {400, 300});
    jump->Bind(ButtonActionType::Jump);
    auto* image = jump->Button()->image();
    // The same colour that MakeVirtualButton gives the image; the button must have kept it to
    // restore it after the tint.
    const Color original(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(jump->OriginalColor(), original);

    input->KeyDown(Key::Space);
    RunFrames(1);  // pressed this frame: black
    EXPECT_EQ(image->color, Color::black());
    RunFrames(1);  // an on-press action reads pressed once
    EXPECT_EQ(image->color, original);

    // The flag reaches the button at once, with no frame in between.
    system->SetInteractive(ButtonActionType::Jump, false);
    EXPECT_FALSE(jump->Button()->interactable());
    input->KeyUp(Key::Space);
    // The second argument puts the press one frame after the release. The first frame sees the key
    // up and the second sees a new press, so the action reads pressed exactly when the two frames
    // are over.
    input->KeyDown(Key::Space, 1);
    RunFrames(2);
    ASSERT_TRUE(system->IsPress(ButtonActionType::Jump));
    image->color = Color::white();
    RunFrames(0);
    EXPECT_EQ(image->color, Color::white());  // not interactable: untouched while pressed
    system->SetInteractive(ButtonActionType::Jump, true);
    EXPECT_TRUE(jump->Button()->interactable());
}

TEST_F(InGameInputSystemTest, EveryRebuildMakesFreshControlsOfTheMappedActions) {
    // Counts how often the system asks for the current layout to be bound again: once for each
    // merge or override checked below.
    int rebinds = 0;
    InGameInputSystem::SetRebindCurrentLayout([&] { ++rebinds; });
    EXPECT_EQ(system->GetPaths(ButtonActionType::Jump), Paths{""});
    MergeLayout();
    EXPECT_EQ(rebinds, 1);
    EXPECT_NE(system->Control(ButtonActionType::Jump), nullptr);
    EXPECT_NE(system->Control(ButtonActionType::Attack), nullptr);
    EXPECT_EQ(system->Control(ButtonActionType::Call), nullptr);

    std::vector<bool> interactive;
    // Subscribing delivers the current value first, so the list holds true from the subscription
    // and then false from the change.
    auto subscription = system->OnChangeInteractive(ButtonActionType::Attack).Subscribe([&](bool v) { interactive.push_back(v); });
    system->SetInteractive(ButtonActionType::Attack, false);
    EXPECT_EQ(interactive, (std::vector<bool>{true, false}));
    std::vector<ButtonInteractionType> interactions;
    auto other = system->OnChangeInteraction(ButtonActionType::Attack).Subscribe([&](auto v) { interactions.push_back(v); });
    EXPECT_EQ(interactions, std::vector<ButtonInteractionType>{ButtonInteractionType::Hold});
    bool completed = false;
    // For an action without a control the stream completes during Subscribe and sends no value.
    auto none = system->OnChangeInteractive(ButtonActionType::Call).Subscribe([](bool) { FAIL(); }, nullptr,
                                                                              [&] { completed = true; });
    EXPECT_TRUE(completed);

    // No merging with the former mapping; the new controls start interactive.
    system->Override(InGameInputSystemResolver({{ButtonActionType::Attack, ButtonInteractionType::Toggle, {"<Keyboard>/a"}}}));
    EXPECT_EQ(rebinds, 2);
    EXPECT_EQ(system->Control(ButtonActionType::Jump), nullptr);
    EXPECT_EQ(system->GetPaths(ButtonActionType::Jump), Paths{""});
    // The former Attack control was switched off above, so a true here shows that its flag was not
    // carried over.
    EXPECT_TRUE(system->Control(ButtonActionType::Attack)->Interactive());
    EXPECT_EQ(system->Control(ButtonActionType::Attack)->Interaction(), ButtonInteractionType::Toggle);

    // A null resolver is accepted and leaves no controls; asking about an action still answers
    // false.
    system->Merge(nullptr);
    EXPECT_EQ(system->Control(ButtonActionType::Attack), nullptr);
    EXPECT_FALSE(system->IsPress(ButtonActionType::Attack));
}

TEST_F(InGameInputSystemTest, AToggledLookBehindSurvivesARebuildWhenTheOptionSaysSo) {
    struct Case {
        bool option;
        bool afterRebuild;
        ButtonInteractionType interaction;
    };
    // The layout is the same in both cases. With the option on, BehindLook becomes a toggle and
    // stays on through the rebuild; with it off, it is a press that is over before the rebuild.
    const Case cases[] = {{true, true, ButtonInteractionType::Toggle}, {false, false, ButtonInteractionType::OnPress}};
    for (const auto& c : cases) {
        SetToggleBehindLook(c.option);
        MergeLayout();
        EXPECT_EQ(system->Control(ButtonActionType::BehindLook)->Interaction(), c.interaction);
        input->KeyDown(Key::B);
        RunFrames(1);
        EXPECT_TRUE(system->IsPress(ButtonActionType::BehindLook)) << c.option;
        input->KeyUp(Key::B);
        RunFrames(1);
        EXPECT_EQ(system->IsPress(ButtonActionType::BehindLook), c.option);  // toggled on, or a press that ended
        MergeLayout();
        // Checked before a frame has run, so the state must be handed over in the rebuild itself;
        // the three frames after it show that it also stays.
        EXPECT_EQ(system->IsPress(ButtonActionType::BehindLook), c.afterRebuild) << c.option;
        RunFrames(3);
        EXPECT_EQ(system->IsPress(ButtonActionType::BehindLook), c.afterRebuild) << c.option;
        // A toggle held across the rebuild does not flip again.
        if (c.option) {
            // The second press turns the toggle off and the key stays down through the rebuild. A
            // new control that took the held key for a new press would turn it on again.
            input->KeyDown(Key::B);
            RunFrames(1);
            EXPECT_FALSE(system->IsPress(ButtonActionType::BehindLook));
            MergeLayout();
            RunFrames(1);
            EXPECT_FALSE(system->IsPress(ButtonActionType::BehindLook));
            // The key is released so that the next case starts with it up.
            input->KeyUp(Key::B);
            RunFrames(1);
        }
    }
}

}  // namespace
