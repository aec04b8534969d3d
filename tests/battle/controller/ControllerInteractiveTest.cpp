/*
 * Checks that on-screen buttons become interactive or not with the state of the character the
 * input view is attached to. SetUp registers a small layout of three buttons, and the test
 * switches to it, waits until the change is over and then reads the flags through the input
 * system. Changes to the character are followed by a frame or two before the flags are read.
 * Switching layouts and attaching another character must both leave the flags matching the
 * character now attached.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "tests/battle/controller/ControllerStage.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using UI::Input::ButtonInteractionType;

// The local survivor with the virtual button system and a layout of Possess, Attack and Movement:
// the three buttons' interactive flags follow the character the input view drives.
class ControllerInteractiveTest : public ControllerStageFixture {
protected:
    void SetUp() override {
        ControllerStageFixture::SetUp();
        system = GameObject::Create("InputSystem")->AddComponent<Battle::InGameInputSystem>();
        rules = templates.Add("Test/ControllerRules", [] {
            auto root = GameObject::CreateTemplate("ControllerRules");
            auto mapping = std::make_shared<UI::Input::InputMapping>();
            auto* buttons = root->AddComponent<Battle::InGameInputButtonsView>();
            // Each action gets both an entry in the mapping and a button in the view, so the two
            // lists stay in step. An action missing here has no control that Interactive could
            // read.
            for (auto action : {ButtonActionType::Possess, ButtonActionType::Attack, ButtonActionType::Movement}) {
                mapping->definitions.push_back({action, ButtonInteractionType::OnPress, {"<Keyboard>/p"}});
                auto* go = GameObject::Create("Button", root->transform());
                auto* button = go->AddComponent<UI::Input::VirtualButton>();
                button->button = go->AddComponent<Platform::UI::Button>();
                buttons->buttonMapping.buttons[action] = button;
            }
            buttons->inputMapping = mapping;
            return root;
        });
        // Registration is awaited here so that the test can select the layout by name straight
        // away.
        Await(inputView->RegisterLayout("rules", rules));
    }
    void TearDown() override {
        // This is set on the class and not on the instance, so it would outlast the system object
        // and reach into the next test if it were not cleared.
        Battle::InGameInputSystem::SetRebindCurrentLayout({});
        ControllerStageFixture::TearDown();
    }
    // Looks the control up anew on each call, because a layout change replaces the controls and a
    // stored one would be stale.
    bool Interactive(ButtonActionType action) const { return system->Control(action)->Interactive(); }

    Battle::InGameInputSystem* system = nullptr;
    Platform::Assets::AssetReference rules;
};

TEST_F(ControllerInteractiveTest, MovementWaitsForLandingAndPossessForATarget) {
    auto survivor = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    inputView->SetLayout("rules");
    // The layout change takes some frames; until it is over the controls of the new layout cannot
    // be relied on.
    ASSERT_TRUE(RunUntil([&] { return !inputView->LayoutChanging(); }, 60));
    RunFrames(1);
    ASSERT_EQ(inputView->AttachedCharacter(), survivor.character);
    EXPECT_TRUE(Interactive(ButtonActionType::Movement));
    EXPECT_FALSE(Interactive(ButtonActionType::Possess)) << "no possession target";
    // Whether the weapon is ready depends on the character, so the flag is compared with the
    // character's own answer and not with a fixed value.
    EXPECT_EQ(Interactive(ButtonActionType::Attack), survivor.character->ReadyToTriggerWeapon());

    survivor.body->jumpAbility.Jumping = true;
    RunFrames(1);
    EXPECT_FALSE(Interactive(ButtonActionType::Movement)) << "in the air";
    EXPECT_FALSE(Interactive(ButtonActionType::Attack)) << "nothing fires mid-air";
    survivor.body->jumpAbility.Jumping = false;
    RunFrames(1);
    EXPECT_TRUE(Interactive(ButtonActionType::Movement));

    // A later layout's fresh controls take the character's state again.
    survivor.body->jumpAbility.Jumping = true;
    // The jump began before this change and does not change during it. The new controls therefore
    // have to read the current state when they appear, since no later change would tell them.
    inputView->SetLayout("pad");
    inputView->SetLayout("rules");
    ASSERT_TRUE(RunUntil([&] { return !inputView->LayoutChanging(); }, 60));
    EXPECT_FALSE(Interactive(ButtonActionType::Movement));

    // Delivered a second character, the flags follow it alone: the first one's jumps no longer count.
    survivor.body->jumpAbility.Jumping = false;
    auto other = Make(InGameCharacterRole::Survivor, {4, 0, 0});
    inputView->AttachTargetCharacter(other.character);
    RunFrames(2);
    EXPECT_TRUE(Interactive(ButtonActionType::Movement));
    // The first character landed before the hand-over and jumps again now. That gives a binding
    // left over from it a real change to pass on, which would turn Movement off.
    survivor.body->jumpAbility.Jumping = true;
    RunFrames(2);
    EXPECT_TRUE(Interactive(ButtonActionType::Movement)) << "the first character still drives the flags";
}

}  // namespace
}  // namespace Orvik::Testing
