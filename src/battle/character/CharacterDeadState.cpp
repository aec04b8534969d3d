/*
 * Stops the AI once on entry, then hands the input record to DoNotMove each step; End restarts
 * nothing.
 */
#include "src/battle/character/CharacterDeadState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

void CharacterDeadState::Start() { Context.StopAI(); }

void CharacterDeadState::End() {}

void CharacterDeadState::AfterInputUpdate(float deltaTime) { Context.DoNotMove(Context.CurrentInput(), deltaTime); }

}  // namespace Orvik::Battle
