#pragma once
#include "src/battle/character/CharacterStateTarget.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// The killer while the player steers the possessed character: the killer's own character travels
// with it, and the target's possession budget runs for as long as this state lasts.
class CharacterPossessingState : public ICharacterState {
public:
    CharacterPossessingState(ICharacterStateContext& context, CharacterStateTarget target)
        : Context(context), Target(std::move(target)) {}

    CharacterStateType Type() const override { return CharacterStateType::Possessing; }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;
    CharacterStateTarget Target;
};

}  // namespace Orvik::Battle
