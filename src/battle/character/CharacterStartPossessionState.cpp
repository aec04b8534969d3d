/*
 * Stops the AI and suspends control in Start, and gives control back in End. The animation is
 * started without being awaited, and its end triggers nothing here: the move to another state
 * comes from outside.
 */
#include "src/battle/character/CharacterStartPossessionState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

CharacterStartPossessionState::~CharacterStartPossessionState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterStartPossessionState::Start() {
    Context.StopAI();
    Context.SuspendControl();
    // Control is already suspended at this point, so these early returns skip only the animation
    // and End's ResumeControl still has its counterpart.
    if (Context.StateRole() != MasterData::InGameCharacterRole::Killer) return;
    auto* target = Target.Get();
    if (!target) return;
    if (auto possession = Context.BodyPlayPossessionAnimation(*target, cts.Token())) possession->Forget();
}

void CharacterStartPossessionState::End() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
    Context.ResumeControl();
}

void CharacterStartPossessionState::AfterInputUpdate(float deltaTime) {
    Context.DoNotMove(Context.CurrentInput(), deltaTime);
}

}  // namespace Orvik::Battle
