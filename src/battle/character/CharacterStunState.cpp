/*
 * Pairs the body's stun start with its end; no timer or input here ends the stun.
 */
#include "src/battle/character/CharacterStunState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

void CharacterStunState::Start() { Context.BodyStun(); }

void CharacterStunState::End() { Context.BodyStunEnd(); }

void CharacterStunState::AfterInputUpdate(float deltaTime) { Context.DoNotMove(Context.CurrentInput(), deltaTime); }

}  // namespace Orvik::Battle
