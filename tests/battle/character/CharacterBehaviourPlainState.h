#pragma once
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Testing {

// A state that does nothing but say what it is, so a test can put a character in any state.
class CharacterBehaviourPlainState : public Battle::ICharacterState {
public:
    explicit CharacterBehaviourPlainState(Battle::CharacterStateType type, bool invincible = false)
        : type_(type), invincible_(invincible) {}
    Battle::CharacterStateType Type() const override { return type_; }
    bool Invincible() const override { return invincible_; }
    bool CanAim() const override { return true; }
    void Start() override {}
    void End() override {}
    void FixedUpdate() override {}
    void AfterInputUpdate(float) override {}

private:
    Battle::CharacterStateType type_;
    bool invincible_;
};

}  // namespace Orvik::Testing
