#pragma once
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// The first part of an escape: the local player's controls are put away and the character stays put.
class EscapedSubState : public ICharacterState {
public:
    explicit EscapedSubState(ICharacterStateContext& context) : Context(context) {}

    CharacterStateType Type() const override { return CharacterStateType::Escaped; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override {}
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;
};

}  // namespace Orvik::Battle
