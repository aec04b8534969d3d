/*
 * Passes the current input to DoNotMove after each input update, and shows the body when the state
 * ends.
 */
#include "src/battle/character/CharacterInitialState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

void CharacterInitialState::Start() {}

void CharacterInitialState::End() { Context.ShowBody(); }

void CharacterInitialState::AfterInputUpdate(float deltaTime) { Context.DoNotMove(Context.CurrentInput(), deltaTime); }

}  // namespace Orvik::Battle
