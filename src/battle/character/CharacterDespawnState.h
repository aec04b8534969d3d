#pragma once
#include "platform/async/CancellationToken.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// A released mob going: its AI is stopped and its body plays its release or dying.
class CharacterDespawnState : public ICharacterState {
public:
    explicit CharacterDespawnState(ICharacterStateContext& context) : Context(context) {}

    CharacterStateType Type() const override { return CharacterStateType::Despawn; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;

private:
    // Cancels the release animation.
    Platform::Async::CancellationTokenSource cts;
};

}  // namespace Orvik::Battle
