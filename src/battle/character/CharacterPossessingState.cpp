/*
 * Teleports the possessor to its target on each fixed step, and runs the target's timer between
 * Start and End. The target is resolved again on each use, because it may vanish while the state
 * lasts.
 */
#include "src/battle/character/CharacterPossessingState.h"

#include "src/battle/character/ICharacterStateContext.h"
#include "src/battle/character/PossessionTimer.h"

namespace Orvik::Battle {

void CharacterPossessingState::Start() {
    Context.StopAI();
    auto* target = Target.Get();
    if (!target) return;
    auto* timer = target->StatePossessionTimer();
    if (timer && timer->IsActivated) timer->Start();
}

void CharacterPossessingState::End() {
    // A target gone meanwhile keeps its laps as they were.
    auto* target = Target.Get();
    if (!target) return;
    auto* timer = target->StatePossessionTimer();
    if (timer && timer->IsActivated) timer->Stop();
}

void CharacterPossessingState::FixedUpdate() {
    // Once the target is gone the teleports stop; this state does not end itself.
    if (auto* target = Target.Get()) Context.Teleport(target->StatePosition());
}

void CharacterPossessingState::AfterInputUpdate(float deltaTime) { Context.DoNotMove(Context.CurrentInput(), deltaTime); }

}  // namespace Orvik::Battle
