#pragma once
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// The end of a character's life: its AI is stopped and it only turns on the spot.
class CharacterDeadState : public ICharacterState {
public:
    explicit CharacterDeadState(ICharacterStateContext& context) : Context(context) {}

    CharacterStateType Type() const override { return CharacterStateType::Dead; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;

};

}  // namespace Orvik::Battle
