#pragma once
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// The escaped player's own view after the escape: the spectator view, with the contextual button
// off. The character no longer moves at all.
class WatcherSubState : public ICharacterState {
public:
    explicit WatcherSubState(ICharacterStateContext& context) : Context(context) {}

    CharacterStateType Type() const override { return CharacterStateType::Escaped; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float) override {}

    ICharacterStateContext& Context;
};

}  // namespace Orvik::Battle
