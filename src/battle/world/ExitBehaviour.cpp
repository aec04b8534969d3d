/*
 * Ties an exit to the battle session and plays its opening. Update subscribes once a session
 * exists, the session's event runs Open, and Open swaps the sealed sound for the open one, which
 * follows after a delay. OnDestroy ends both the subscription and a delay still running.
 */
#include "src/battle/world/ExitBehaviour.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/network/BattleSession.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

void ExitBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    simpleAnimation = map.Map(simpleAnimation);
    sealedSE = map.Map(sealedSE);
    openSE = map.Map(openSE);
}

void ExitBehaviour::Awake() {
    if (sealedSE) sealedSE->WaitForLoadAndPlay().Forget();
}

// The session may come after the stage: looked for once per frame until it is there.
void ExitBehaviour::Update() {
    if (subscribed_) return;
    auto* session = Network::BattleSession::Instance();
    if (!session) return;
    subscribed_ = true;
    subscription_ = session->OnExitOpened().Subscribe([this](Platform::Reactive::Unit) { Open(); });
}

void ExitBehaviour::OnDestroy() {
    // The subscribed lambda holds a bare this, so it has to be dropped before the object goes.
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
    cancellationTokenSource_.Cancel();
    cancellationTokenSource_.Dispose();
}

void ExitBehaviour::Open() {
    open_ = true;
    if (simpleAnimation) simpleAnimation->Play(OpenStateName);
    if (sealedSE) sealedSE->Stop();
    if (openSE) PlayOpenSEAfterDelay().Forget();
}

Platform::Async::Task<> ExitBehaviour::PlayOpenSEAfterDelay() {
    auto token = cancellationTokenSource_.Token();
    try {
        co_await Platform::Async::Delay(openSEDelay, token);
    } catch (const Platform::Async::OperationCanceledException&) {
        // Cancelled by OnDestroy: leaves without touching openSE, as the exit is going away.
        co_return;
    }
    if (openSE) openSE->Play();
}

}  // namespace Orvik::Battle
