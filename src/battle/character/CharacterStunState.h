#pragma once
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// A character the host holds stunned: a stunnable body plays its stun pose, any body stays put.
class CharacterStunState : public ICharacterState {
public:
    explicit CharacterStunState(ICharacterStateContext& context) : Context(context) {}

    CharacterStateType Type() const override { return CharacterStateType::Stun; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;
};

}  // namespace Orvik::Battle
