/*
 * Builds a shown layout that carries the widgets the input view feeds, then checks that values
 * reach their labels, images and buttons. Set-up wires the widgets into the template, switches to
 * it and keeps the live instance in layout, through which the tests read everything. Targets,
 * power, movement, items and mimic targets go in through the view, while skills are set on the
 * layout directly. Many effects are checked right after the call; the skill watchers need frames
 * to run, and the mimic target has to be awaited.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Time.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/input/ContextualButtonView.h"
#include "src/battle/hud/input/ContextualLabelView.h"
#include "src/battle/hud/input/InGameMainButton.h"
#include "src/battle/hud/input/InGameSkillButton.h"
#include "src/battle/hud/input/MimicButton.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/world/AbstractInteractiveBehaviour.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/battle/hudinput/InputViewFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Platform::Core::GameObject;

// A door-like target: its action reads "Close" while open and "Open" while closed.
class InputViewWidgetsDoor : public Battle::IContextualActionTarget, public Battle::IInteractiveObject {
public:
    // Keeps only the pointer, so the object must stay alive as long as the door is used as a
    // target.
    explicit InputViewWidgetsDoor(GameObject* root) : root_(root) {}
    // Worked out from the state at each call, so a label has to ask again after a change to stay
    // right.
    std::string ActionName() const override { return state_.Value() ? "Close" : "Open"; }
    Platform::Core::Transform* GetPivotTransform() const override { return root_->transform(); }
    bool CanInteract(const Battle::CharacterBehaviour*) const override { return true; }
    GameObject* ObjectRoot() const override { return root_; }
    // A behaviour subject hands its current value to a new subscriber at once and then each later
    // one.
    Platform::Reactive::Observable<bool> OnStateChanged() const override { return state_; }
    void Set(bool open) { state_.OnNext(open); }

private:
    GameObject* root_;
    // Starts closed, so the first action name is "Open".
    Platform::Reactive::BehaviorSubject<bool> state_{false};
};

// A shown layout with every widget the input view feeds.
class InputViewWidgetsTest : public InputViewFixture {
protected:
    void SetUp() override {
        InputViewFixture::SetUp();
        auto reference = AddLayoutTemplate("Test/Widgets", [] {
            // One action is enough for a valid layout here. The callback runs after the mapping is
            // in place and hangs the widgets under the template's root, so they belong to the
            // layout that gets shown.
            return InputViewLayout("Widgets", {{Battle::ButtonActionType::Attack, {"<Gamepad>/rightTrigger"}}},
                                   [](Battle::InGameInputButtonsView* buttons) {
                                       auto* root = buttons->gameObject()->transform();
                                       auto* contextual = GameObject::Create("Contextual", root);
                                       buttons->contextualActionButton = contextual->AddComponent<Battle::ContextualButtonView>();
                                       auto* label = contextual->AddComponent<Battle::ContextualLabelView>();
                                       label->normalLabelText = GameObject::Create("Label", contextual->transform())->AddComponent<Platform::UI::Text>();
                                       // The label view shares the button's object but is still
                                       // linked by hand, as the test reaches it through this
                                       // field.
                                       buttons->contextualActionButton->labelView = label;
                                       buttons->immortalButton = GameObject::Create("Immortal", root)->AddComponent<Platform::UI::Button>();
                                       buttons->immortalPowerGauge = GameObject::Create("Gauge", root)->AddComponent<Platform::UI::Image>();
                                       buttons->immortalAvailableHighlight = GameObject::Create("Highlight", root);
                                       buttons->movementButtonIconImage = GameObject::Create("Movement", root)->AddComponent<Platform::UI::Image>();
                                       // Walk and Dying have no entry on purpose; the movement
                                       // icon test relies on the two being treated differently.
                                       buttons->movementButtonIcons = {{CharacterMovement::Run, "run-icon"}, {CharacterMovement::Sneak, "sneak-icon"}};
                                       auto* main = GameObject::Create("Main", root)->AddComponent<Battle::InGameMainButton>();
                                       main->label = GameObject::Create("MainLabel", main->transform())->AddComponent<Platform::UI::Text>();
                                       buttons->mainButton = main;
                                       auto* skill = GameObject::Create("Skill", root);
                                       // No field links this Button to the skill button, so it has
                                       // to sit on the same object.
                                       skill->AddComponent<Platform::UI::Button>();
                                       auto* skillButton = skill->AddComponent<Battle::InGameSkillButton>();
                                       skillButton->skillNumText = GameObject::Create("Count", skill->transform())->AddComponent<Platform::UI::Text>();
                                       auto* dial = GameObject::Create("Dial", skill->transform());
                                       skillButton->skillCoolDownProgressionView = dial->AddComponent<Battle::InGameProgressView>();
                                       // The image whose fill amount shows the cool-down; the
                                       // skill test reads it through this field.
                                       skillButton->skillCoolDownProgressionView->progress = dial->AddComponent<Platform::UI::Image>();
                                       buttons->activeSkillButton = skillButton;
                                       auto* mimic = GameObject::Create("Mimic", root)->AddComponent<Battle::MimicButton>();
                                       mimic->text = GameObject::Create("MimicText", mimic->transform())->AddComponent<Platform::UI::Text>();
                                       mimic->characterIconImage = GameObject::Create("MimicIcon", mimic->transform())->AddComponent<Platform::UI::Image>();
                                       buttons->mimicButton = mimic;
                                   });
        });
        RegisterInputViewLayout("widgets", reference);
        view->Show();
        view->SetLayout("widgets");
        ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60));
        // Read only once the switch has settled, since before that the instance may not be there
        // yet.
        layout = view->CurrentInputButtons();
    }

    // Borrowed from the view. A switch destroys the replaced layout, so a test that changes
    // layouts must fetch this again.
    Battle::InGameInputButtonsView* layout = nullptr;
};

TEST_F(InputViewWidgetsTest, TheContextualLabelFollowsAnInteractiveTargetsState) {
    auto* doorObject = GameObject::Create("Door");
    // The door lives on the stack while the view holds its address, so the target has to be
    // cleared before the test ends.
    InputViewWidgetsDoor door(doorObject);
    auto* label = layout->contextualActionButton->labelView->normalLabelText.get();
    view->SetContextualActionTarget(&door);
    EXPECT_EQ(layout->contextualActionButton->Target(), doorObject->transform());
    EXPECT_EQ(label->text(), "Open");
    // No new SetContextualActionTarget call is made: the label changes because it follows
    // OnStateChanged.
    door.Set(true);
    EXPECT_EQ(label->text(), "Close");

    view->ClearContextualActionTarget();
    EXPECT_EQ(layout->contextualActionButton->Target(), nullptr);
    // The door's action name is now "Open" again, so a label still reading "Close" proves that the
    // subscription has ended.
    door.Set(false);
    EXPECT_EQ(label->text(), "Close") << "a cleared target is no longer followed";
}

TEST_F(InputViewWidgetsTest, TheImmortalButtonOpensAtFullPowerAndTheGaugeStaysHiddenAfter) {
    auto* gauge = layout->immortalPowerGauge.get();
    auto* button = layout->immortalButton.get();
    auto* highlight = layout->immortalAvailableHighlight.get();
    // Below full power the rate goes straight into the gauge's fill and the button stays shut.
    view->SetImmortalPowerRate(0.4f);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.4f);
    EXPECT_FALSE(button->interactable());
    // Reaching 1 swaps the widgets: the button opens, the highlight comes on and the gauge is
    // hidden.
    view->SetImmortalPowerRate(1.0f);
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(highlight->activeSelf());
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
    // Falling back undoes only part of that: the button shuts and the highlight goes off, but the
    // gauge object stays inactive.
    view->SetImmortalPowerRate(0.5f);
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_FALSE(gauge->gameObject()->activeSelf()) << "not shown again here";
}

TEST_F(InputViewWidgetsTest, TheMovementIconShowsTheModeAndDyingKeepsIt) {
    auto* icon = layout->movementButtonIconImage.get();
    view->SetMovement(CharacterMovement::Sneak);
    EXPECT_EQ(icon->sprite, "sneak-icon");
    // Dying leaves the icon as it was, whereas Walk below clears it, although neither has an entry
    // in the icon map.
    view->SetMovement(CharacterMovement::Dying);
    EXPECT_EQ(icon->sprite, "sneak-icon");
    view->SetMovement(CharacterMovement::Walk);
    EXPECT_EQ(icon->sprite, "") << "no icon for walking";
    // The cast makes a value outside the known modes. It goes to the layout directly, and such a
    // value throws instead of falling back to some icon.
    EXPECT_THROW(layout->SetMovementButtonLabel(static_cast<CharacterMovement>(9)), std::out_of_range);
}

TEST_F(InputViewWidgetsTest, TheMainButtonNamesWhatTheItemInHandDoes) {
    auto* label = layout->mainButton->label.get();
    // A marker text: it shows that a null item leaves the label untouched and does not write some
    // default over it.
    label->SetText("before");
    view->SetCurrentItem(nullptr);
    EXPECT_EQ(label->text(), "before");
    // Both items are built from default-constructed master data, so the label depends on the kind
    // of item. The texts read "attack" for the weapon and "treat yourself" for the medical kit.
    view->SetCurrentItem(Battle::InGameItemFactory::CreateNewWeapon(std::make_shared<MasterData::WeaponMasterData>(), 1, 1));
    EXPECT_EQ(label->text(), "攻撃");
    view->SetCurrentItem(Battle::InGameItemFactory::CreateNewMedicalKit(std::make_shared<MasterData::MedicalKitMasterData>(), 1, 1));
    EXPECT_EQ(label->text(), "自分を治療");
}

TEST_F(InputViewWidgetsTest, TheSkillButtonShowsUsesAndItsCoolDown) {
    auto skill = std::make_shared<Battle::InGameSkill>();
    skill->DefaultUsageCount = 3;
    skill->RemainedUsageCount = 2;
    skill->CoolTime = 2.0f;
    // Marks the skill as used just now, so its cool-down of 2 seconds starts here.
    skill->SetLastInvokedAt(Platform::Core::Time::time());
    layout->SetActiveSkill(skill);
    auto* button = layout->activeSkillButton.get();
    EXPECT_EQ(button->skillNumText->text(), "2/3");
    // The count is written even while its object is inactive, which is why the text can be checked
    // all the same.
    EXPECT_FALSE(button->skillNumText->gameObject()->activeSelf()) << "uses are not limited";
    RunFrames(1);
    auto* dial = button->skillCoolDownProgressionView->progress.get();
    // At 60 frames a second, one frame is about 0.017 of 2 seconds, a fill of roughly 0.008 and
    // well under the limit.
    EXPECT_LT(dial->fillAmount(), 0.05f) << "empty right after use";
    EXPECT_FALSE(button->Button()->interactable());
    // Changed on the skill object alone; the button's watchers have to carry it to the text.
    skill->RemainedUsageCount = 1;
    // The cool-down takes 120 frames at 60 a second; 130 leave a margin, so the fill has reached
    // exactly 1.
    RunFrames(130);
    EXPECT_FLOAT_EQ(dial->fillAmount(), 1.0f);
    EXPECT_EQ(button->skillNumText->text(), "1/3");

    // A later skill takes the button over: the earlier one's changes no longer reach it.
    auto later = std::make_shared<Battle::InGameSkill>();
    // Counts that differ from the first skill's, so the text tells which skill is driving the
    // button.
    later->DefaultUsageCount = 5;
    later->RemainedUsageCount = 4;
    layout->SetActiveSkill(later);
    RunFrames(1);
    EXPECT_EQ(button->skillNumText->text(), "4/5");
    // If the earlier skill were still watched, the text would turn into "0/3".
    skill->RemainedUsageCount = 0;
    RunFrames(2);
    EXPECT_EQ(button->skillNumText->text(), "4/5") << "the earlier skill still drives the button";
}

// No skill empties the button, and the skill shown before no longer drives it: neither its uses
// nor whether it can trigger reach the button any more.
TEST_F(InputViewWidgetsTest, NoSkillEmptiesTheSkillButtonAndEndsThePreviousSkillsWatchers) {
    struct Case {
        const char* name;
        bool dying;
    };
    // The order matters: the dying case moves the one button out of the active slot and does not
    // put it back, so it has to come last.
    const Case cases[] = {{"the active skill", false}, {"the dying skill", true}};
    auto* button = layout->activeSkillButton.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dying) {
            // The active slot lets go of the button before the same widget moves to the dying
            // slot; clearing activeSkillButton then leaves a single slot driving it.
            layout->SetActiveSkill(nullptr);
            layout->dyingSkillButton = button;
            layout->activeSkillButton = nullptr;
        }
        // Takes the pointer by value, so moving it on leaves the caller's own reference intact.
        // The test needs that reference to change the skill after it has been removed.
        auto set = [&](std::shared_ptr<Battle::InGameSkill> skill) {
            if (c.dying)
                layout->SetDyingSkill(std::move(skill));
            else
                layout->SetActiveSkill(std::move(skill));
        };
        auto skill = std::make_shared<Battle::InGameSkill>();
        skill->DefaultUsageCount = 3;
        skill->RemainedUsageCount = 2;
        set(skill);
        RunFrames(1);
        // These two must hold first: if the skill never reached the button, the later checks that
        // nothing changes would prove nothing.
        ASSERT_EQ(button->skillNumText->text(), "2/3");
        ASSERT_NE(button->skillCoolDownProgressionView->Target(), nullptr);

        set(nullptr);
        EXPECT_EQ(c.dying ? layout->CurrentDyingSkill() : layout->CurrentActiveSkill(), nullptr);
        EXPECT_EQ(button->skillCoolDownProgressionView->Target(), nullptr) << "the dial still follows the old skill";
        // Emptying hides the count but does not rewrite it, so the text still reads "2/3" below.
        EXPECT_FALSE(button->skillNumText->gameObject()->activeSelf());
        EXPECT_FALSE(button->Button()->interactable()) << "a button without a skill cannot be pressed";
        // A watcher left running would turn the text into "1/3" or open the button again; three
        // frames give it time to do so.
        skill->RemainedUsageCount = 1;
        RunFrames(3);
        EXPECT_EQ(button->skillNumText->text(), "2/3") << "the old skill's watchers still run";
        EXPECT_FALSE(button->Button()->interactable()) << "the old skill's watchers still run";
    }
}

TEST_F(InputViewWidgetsTest, TheMimicButtonStartsAndEndsAsACopyButton) {
    auto* mimic = layout->mimicButton.get();
    EXPECT_EQ(mimic->text->text(), Battle::MimicButton::CopyTargetText);
    // The icon is hidden through its alpha while its object stays in place. Text and alpha change
    // together: the copy text goes with 0, the mimic text with 1.
    EXPECT_EQ(mimic->characterIconImage->color.a, 0.0f);
    // SetMimicTarget returns something to wait for, so the text and the icon are checked only once
    // it has completed.
    Await(view->SetMimicTarget("42a9a3af-c89a-40f4-80d2-b0a2a432fb37"));  // a shipped character
    EXPECT_EQ(mimic->text->text(), Battle::MimicButton::MimicText);
    EXPECT_EQ(mimic->characterIconImage->color.a, 1.0f);
    Await(view->SetMimicTarget(""));
    EXPECT_EQ(mimic->text->text(), Battle::MimicButton::CopyTargetText);
    EXPECT_EQ(mimic->characterIconImage->color.a, 0.0f);
}

}  // namespace
}  // namespace Orvik::Testing
