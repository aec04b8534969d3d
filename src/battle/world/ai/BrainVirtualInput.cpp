#include "src/battle/world/ai/BrainVirtualInput.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Core::PlayerLoopTiming;

BrainVirtualInput::BrainVirtualInput(InGameCharacterInput* inputModule, CancellationToken lifetime)
    : inputModule_(inputModule), lifetime_(std::move(lifetime)) {}

BrainVirtualInput::~BrainVirtualInput() { triggerCancellationTokenSource_.Cancel(); }

Platform::Async::Task<> BrainVirtualInput::Trigger(float period) {
    triggerCancellationTokenSource_.Cancel();
    triggerCancellationTokenSource_ = CancellationTokenSource();
    // Both are copies: the flow must not read this object once the brain is gone.
    const CancellationToken lifetime = lifetime_;
    const CancellationTokenSource hold = CancellationTokenSource::CreateLinkedTokenSource(lifetime, triggerCancellationTokenSource_.Token());
    const CancellationToken holdToken = hold.Token();
    InGameCharacterInput* const input = inputModule_;
    if (lifetime.IsCancellationRequested() || !input) co_return;
    try {
        // An earlier press that no character update has taken yet.
        while (input->Buttons.AttackPressed()) co_await Platform::Async::NextFrame(PlayerLoopTiming::FixedUpdate, lifetime);
        input->Aiming = true;
        input->Buttons.SetAttackPressed(true);
        co_await Platform::Async::NextFrame(PlayerLoopTiming::FixedUpdate, lifetime);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    try {
        co_await Platform::Async::Delay(period, false, PlayerLoopTiming::Update, holdToken);
    } catch (const OperationCanceledException&) {
        // A newer trigger owns the button now, or the brain is gone: leave the record alone.
        co_return;
    }
    if (lifetime.IsCancellationRequested()) co_return;
    input->Buttons.SetAttackPressed(false);
}

}  // namespace Orvik::Battle
