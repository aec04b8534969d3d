#include "src/battle/character/CharacterDyingState.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Time.h"
#include "src/battle/character/ICharacterStateContext.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

namespace {
// Absorbs the rounding of summed frame deltas.
constexpr double kDyingPressEpsilon = 1e-6;
}  // namespace

CharacterDyingState::~CharacterDyingState() {
    // A state dropped without End must not leave its sequence waiting on it.
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterDyingState::Start() {
    subscriptions.Add(Context.StateOnReceiveHealing().Subscribe([this](Platform::Reactive::Unit) {
        // A dying player being healed is taken back to the own view.
        if (Context.ControlEnabled() && Context.CharacterWatcherActive()) Context.StopWatcher();
    }));
    subscriptions.Add(contextualTrigger.Subscribe([this](bool pressed) {
        if (pressed) OnContextualPressed();
    }));
    LieDown(cts.Token()).Forget();
}

void CharacterDyingState::OnContextualPressed() {
    const double now = Platform::Core::Time::timeAsDouble();
    if (lastAcceptedPress && now + kDyingPressEpsilon < *lastAcceptedPress + ToggleWatcherInterval) return;
    lastAcceptedPress = now;
    if (Context.ControlEnabled() && Context.StateRole() == MasterData::InGameCharacterRole::Survivor) ToggleWatcher();
}

Platform::Async::Task<> CharacterDyingState::LieDown(Platform::Async::CancellationToken token) {
    Context.StopAI();
    Context.BodyMeleeEnd();
    Context.WeaponInput(false);
    Context.CurrentInput().SetLStickNeutral();
    if (Context.ControlEnabled()) {
        Context.InputViewSetMovement(CharacterMovement::Dying);
        Context.SetDyingVirtualPadLayout();
        Context.DeselectInventoryItem();
    }
    Context.SetMovement(CharacterMovement::Dying);
    Context.BodyDying();
    auto* context = &Context;
    auto actionEnd = Platform::Async::WaitUntil([context] { return context->BodyIsCurrentActionEnd(); }, token);
    co_await actionEnd;
    actionEnabled = true;
}

void CharacterDyingState::ToggleWatcher() {
    if (!actionEnabled) return;
    if (Context.CharacterWatcherActive())
        Context.StopWatcher();
    else
        Context.StartWatcher();
}

void CharacterDyingState::FixedUpdate() {
    // A replicated or local change of the mode never survives a step.
    if (Context.Movement() != CharacterMovement::Dying) Context.SetMovement(CharacterMovement::Dying);
}

void CharacterDyingState::AfterInputUpdate(float deltaTime) {
    if (!actionEnabled) return;
    auto& input = Context.CurrentInput();
    contextualTrigger.SetValue(input.Buttons.ContextualPressed());
    if (Context.CharacterWatcherActive())
        Context.DoNotMove(input, deltaTime);
    else
        Context.Move(input, deltaTime);
}

void CharacterDyingState::End() {
    subscriptions.Dispose();
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
    // The stage follows every character's watcher events, so only the peer whose player this is
    // closes the view: another peer's dying character getting up must not close this one's.
    if (Context.ControlEnabled()) Context.StopWatcher();
}

}  // namespace Orvik::Battle
