/*
 * Start launches the release as a coroutine nobody awaits; it plays at most one body animation and
 * then sets the next state. End and the destructor cancel the token it runs on, which keeps a late
 * release from changing the state of a character that has already moved on.
 */
#include "src/battle/character/CharacterReleasePossessionState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

CharacterReleasePossessionState::~CharacterReleasePossessionState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterReleasePossessionState::Start() { Release(cts.Token()).Forget(); }

// Once `token` is cancelled the state may be gone: nothing of it is touched after that.
Platform::Async::Task<> CharacterReleasePossessionState::Release(Platform::Async::CancellationToken token) {
    Context.StopAI();
    if (token.IsCancellationRequested()) co_return;
    try {
        // The order decides: the first call to return an animation wins and the later ones are not
        // made. With none at all, the next state is set without waiting.
        if (auto reset = Context.BodyResetPossessionAnimation(token)) {
            co_await *reset;
        } else if (auto immortal = Context.BodyPlayImmortalKillerReleaseAnimation(token)) {
            co_await *immortal;
        } else if (Context.StateRole() == MasterData::InGameCharacterRole::MimicSurvivor) {
            if (auto mimic = Context.BodyPlayReleasePossessionAnimation(token)) co_await *mimic;
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        // Only this state's own cancellation ends quietly; one from elsewhere is passed on, and no
        // next state is set.
        if (token.IsCancellationRequested()) co_return;
        throw;
    }
    // An animation may also end normally after a cancel, so the token is checked again before
    // Context is used.
    if (token.IsCancellationRequested()) co_return;
    Context.SetState(Context.StateDespawnOnReleasePossession() ? CharacterStateType::Despawn
                                                               : CharacterStateType::Default);
}

void CharacterReleasePossessionState::End() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
}

void CharacterReleasePossessionState::AfterInputUpdate(float deltaTime) {
    Context.DoNotMove(Context.CurrentInput(), deltaTime);
}

}  // namespace Orvik::Battle
