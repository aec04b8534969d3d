/*
 * Puts the pad and input view away only where control is enabled; the no-move call runs on every
 * logic step.
 */
#include "src/battle/character/EscapedSubState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

void EscapedSubState::Start() {
    if (!Context.ControlEnabled()) return;
    Context.SetDyingVirtualPadLayout();
    Context.HideInputView();
}

void EscapedSubState::AfterInputUpdate(float deltaTime) { Context.DoNotMove(Context.CurrentInput(), deltaTime); }

}  // namespace Orvik::Battle
