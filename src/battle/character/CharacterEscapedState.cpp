/*
 * Forwards each step to a sub-state and swaps that sub-state after a delay. The constructor starts
 * the escaped one, so there is something to forward to before Start runs. Start launches the timed
 * sequence, which End or destruction cancels.
 */
#include "src/battle/character/CharacterEscapedState.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "src/battle/character/EscapedSubState.h"
#include "src/battle/character/ICharacterStateContext.h"
#include "src/battle/character/WatcherSubState.h"

namespace Orvik::Battle {

CharacterEscapedState::CharacterEscapedState(ICharacterStateContext& context) : Context(context) {
    SetSubState(std::make_unique<EscapedSubState>(context));
}

CharacterEscapedState::~CharacterEscapedState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterEscapedState::SetSubState(std::unique_ptr<ICharacterState> state) {
    // End runs while the old sub-state still exists; the assignment then destroys it. The new one
    // is stored before its Start, so SubState already returns it there.
    if (subState) subState->End();
    subState = std::move(state);
    if (subState) subState->Start();
}

void CharacterEscapedState::Start() { Escape(cts.Token()).Forget(); }

Platform::Async::Task<> CharacterEscapedState::Escape(Platform::Async::CancellationToken token) {
    Context.LoadDefaultWeapon();
    Context.HideBody();
    co_await Platform::Async::Delay(WatcherDelaySeconds, token);
    // Control is checked after the wait, not before it; without control the escaped sub-state
    // simply stays.
    if (Context.ControlEnabled()) SetSubState(std::make_unique<WatcherSubState>(Context));
}

void CharacterEscapedState::FixedUpdate() {
    if (subState) subState->FixedUpdate();
}

void CharacterEscapedState::AfterInputUpdate(float deltaTime) {
    if (subState) subState->AfterInputUpdate(deltaTime);
}

void CharacterEscapedState::End() {
    if (subState) subState->End();
    // Without this the wait could still finish and start a watcher sub-state on a state already
    // left.
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
}

}  // namespace Orvik::Battle
