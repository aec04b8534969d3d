#pragma once
#include "platform/async/CancellationToken.h"
#include "src/battle/character/CharacterStateTarget.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// The killer while its possession of a target takes hold: no control of its own, and a killer
// body plays the catch toward the target.
class CharacterStartPossessionState : public ICharacterState {
public:
    CharacterStartPossessionState(ICharacterStateContext& context, CharacterStateTarget target)
        : Context(context), Target(std::move(target)) {}
    ~CharacterStartPossessionState() override;

    CharacterStateType Type() const override { return CharacterStateType::StartPossession; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;
    CharacterStateTarget Target;

private:
    // Cancels the possession animation.
    Platform::Async::CancellationTokenSource cts;
};

}  // namespace Orvik::Battle
