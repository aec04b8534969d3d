#pragma once
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// From the character's creation until it is placed in the battle; leaving it shows the body.
class CharacterInitialState : public ICharacterState {
public:
    explicit CharacterInitialState(ICharacterStateContext& context) : Context(context) {}

    CharacterStateType Type() const override { return CharacterStateType::Initial; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;

};

}  // namespace Orvik::Battle
