#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// The state a character is played in: it turns the input record into movement, weapon use and
// possession requests. Input is ignored until the start sequence has finished.
class CharacterDefaultState : public ICharacterState {
public:
    explicit CharacterDefaultState(ICharacterStateContext& context) : Context(context) {}
    ~CharacterDefaultState() override;

    CharacterStateType Type() const override { return CharacterStateType::Default; }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return true; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;

    // Test views of the latch and of the start sequence's end.
    bool CancelAttackTrigger() const { return cancelAttackTrigger; }
    bool ActionEnabled() const { return actionEnabled; }

private:
    Platform::Async::Task<> StartSequence(Platform::Async::CancellationToken token);
    void AttackingStep(float deltaTime);
    void DefaultStep(float deltaTime);
    void AimedFiring();

    // Cancels the start sequence.
    Platform::Async::CancellationTokenSource cts;
    // A fire press waiting for the body to be turned to fire.
    bool cancelAttackTrigger = false;
    bool actionEnabled = false;
};

}  // namespace Orvik::Battle
