/*
 * Announces the unboxing to the context in Start and its outcome in End, and in between checks on
 * each fixed step whether to ask for a cancel. The progress view is looked up only where the
 * character is controlled, so a null pointer means there is nothing to show or clear.
 */
#include "src/battle/character/CharacterUnboxingState.h"

#include "src/battle/character/CharacterWorkBreakOff.h"
#include "src/battle/character/ICharacterWorkContext.h"
#include "src/battle/character/IInGameProgressView.h"
#include "src/battle/world/ItemBoxBehaviour.h"

namespace Orvik::Battle {

CharacterUnboxingState::CharacterUnboxingState(ICharacterWorkContext& context, ItemBoxBehaviour* target)
    : Context(context), target(target) {}

ItemBoxBehaviour* CharacterUnboxingState::Target() const { return target.get(); }

void CharacterUnboxingState::Start() {
    Context.WorkDisableAimIK();
    Context.WorkHideWeapon();
    Context.WorkStartUnboxing(Target());
    if (Context.WorkControlEnabled()) {
        taskProgression = Context.WorkFindTaskProgression();
        Context.WorkHideInventoryView();
    }
    if (taskProgression) {
        taskProgression->SetLabel(Label, "");
        taskProgression->SetTarget(Target());
    }
}

void CharacterUnboxingState::End() {
    auto* box = Target();
    // The outcome is read from the box at this moment: true only if it still exists and is
    // unlocked, so a destroyed box counts as not opened.
    Context.WorkEndUnboxing(box && box->Unlocked());
    Context.WorkShowWeapon();
    if (taskProgression) taskProgression->SetTarget(nullptr);
}

void CharacterUnboxingState::FixedUpdate() {
    auto* box = Target();
    // The null test comes before Unlocked, which needs a live box. The state does not leave by
    // itself, so the request repeats on each fixed step while the condition holds.
    if (CharacterWorkBreakOff::InputBreaksOff(Context.WorkInput(), true) || !box || box->Unlocked())
        Context.WorkCancel();
}

void CharacterUnboxingState::AfterInputUpdate(float deltaTime) { Context.WorkDoNotMove(deltaTime); }

}  // namespace Orvik::Battle
