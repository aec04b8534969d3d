/*
 * Follows the contextual button's label through a whole input view: a layout is registered from a
 * template, shown, and then offered a door whose action name depends on whether it is open. While
 * the door is the view's target, its state stream makes the label read the action name again; once
 * the target is cleared, the label no longer changes. The layout change takes frames, so the
 * fixture waits for it before a test touches the button.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/input/ContextualButtonView.h"
#include "src/battle/hud/input/ContextualLabelView.h"
#include "src/battle/world/AbstractInteractiveBehaviour.h"
#include "tests/battle/hudinput/InputViewFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;

// A door whose action reads what the contextual action would do to it now.
class ContextualFollowDoor : public Platform::Core::Behaviour,
                             public Battle::IContextualActionTarget,
                             public Battle::IInteractiveObject {
public:
    // This one property drives both the action name and OnStateChanged, so setting it changes the
    // text and announces the change together.
    Platform::Reactive::ReactiveProperty<bool> open{false};
    std::string ActionName() const override { return open.Value() ? "閉める" : "開ける"; }
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const Battle::CharacterBehaviour*) const override { return true; }
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }
    Platform::Reactive::Observable<bool> OnStateChanged() const override { return open; }
};

// A shown layout whose contextual button has a label, made from a template as in a battle.
class ContextualFollowTest : public InputViewFixture {
protected:
    void SetUp() override {
        InputViewFixture::SetUp();
        auto layout = AddLayoutTemplate("Test/Contextual", [] {
            // The layout binds only the contextual action. The callback adds the button and its
            // label beneath the layout's buttons and links them, since the tests reach the label
            // through the view's current buttons and not through pointers kept from here.
            return InputViewLayout("Contextual", {{ButtonActionType::Contextual, {"<Keyboard>/e"}}}, [](Battle::InGameInputButtonsView* buttons) {
                auto* object = Platform::Core::GameObject::Create("ContextualButton", buttons->transform());
                object->AddComponent<Platform::UI::RectTransform>();
                auto* button = object->AddComponent<Battle::ContextualButtonView>();
                auto* label = object->AddComponent<Battle::ContextualLabelView>();
                label->normalLabel = Platform::Core::GameObject::Create("Normal", object->transform());
                label->normalLabelText = label->normalLabel->AddComponent<Platform::UI::Text>();
                label->expandLabel = Platform::Core::GameObject::Create("Expand", object->transform());
                label->expandLabelText = label->expandLabel->AddComponent<Platform::UI::Text>();
                button->labelView = label;
                buttons->contextualActionButton = button;
            });
        });
        RegisterInputViewLayout("contextual", layout);
        view->Show();
        view->SetLayout("contextual");
        // LayoutChanging has to be false before the current buttons are used; the wait gives up
        // after 60 frames.
        ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60));
    }
    Battle::ContextualButtonView* Button() const { return view->CurrentInputButtons()->contextualActionButton.get(); }
    // The door goes to the normal label, so that is the text to read; the expanded one is never
    // looked at.
    std::string Label() const { return Button()->labelView->normalLabelText->text(); }
};

TEST_F(ContextualFollowTest, TheLabelFollowsTheDoorWhileItIsOffered) {
    // These two checks are ASSERTs because Label follows both pointers without testing them.
    ASSERT_NE(Button(), nullptr);
    ASSERT_NE(Button()->labelView.get(), nullptr);
    EXPECT_EQ(Button()->Target(), nullptr) << "a new layout starts with the button off";

    auto* door = Platform::Core::GameObject::Create("Door")->AddComponent<ContextualFollowDoor>();
    view->SetContextualActionTarget(door);
    // No frames run between these steps, so the label must be updated within
    // SetContextualActionTarget and SetValue themselves, not on a later frame.
    EXPECT_EQ(Label(), "開ける");
    EXPECT_EQ(Button()->Target(), door->transform());
    door->open.SetValue(true);
    EXPECT_EQ(Label(), "閉める");
    door->open.SetValue(false);
    EXPECT_EQ(Label(), "開ける");

    view->ClearContextualActionTarget();
    EXPECT_EQ(Button()->Target(), nullptr);
    // The door opens after it was cleared. A leftover subscription would change the label to
    // "閉める", so the old text shows that the view has let go of the door.
    door->open.SetValue(true);
    EXPECT_EQ(Label(), "開ける") << "no longer offered, no longer followed";
}

}  // namespace
}  // namespace Orvik::Testing
