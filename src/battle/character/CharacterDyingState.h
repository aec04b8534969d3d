#pragma once
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// A character whose hit points ran out: it lies down and then only crawls. A dying local survivor
// toggles the spectator view with the contextual button; being healed or leaving the state closes
// it again, on that player's peer only.
class CharacterDyingState : public ICharacterState {
public:
    // Presses closer than this to the last accepted one are dropped.
    static constexpr double ToggleWatcherInterval = 2.0;

    explicit CharacterDyingState(ICharacterStateContext& context) : Context(context) {}
    ~CharacterDyingState() override;

    CharacterStateType Type() const override { return CharacterStateType::Dying; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float deltaTime) override;

    // Opens the spectator view when it is closed and closes it when it is open; nothing until the
    // lying-down animation has ended.
    void ToggleWatcher();

    ICharacterStateContext& Context;

    bool ActionEnabled() const { return actionEnabled; }

private:
    Platform::Async::Task<> LieDown(Platform::Async::CancellationToken token);
    void OnContextualPressed();

    // Mirrors the contextual button.
    Platform::Reactive::ReactiveProperty<bool> contextualTrigger{false};
    Platform::Reactive::CompositeDisposable subscriptions;
    Platform::Async::CancellationTokenSource cts;
    bool actionEnabled = false;
    // Game time of the last accepted press; none before the first.
    std::optional<double> lastAcceptedPress;
};

}  // namespace Orvik::Battle
