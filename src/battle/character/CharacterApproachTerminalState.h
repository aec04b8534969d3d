#pragma once
#include "src/battle/character/ICharacterState.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class ICharacterSkillStateContext;
class IContextualActionTarget;

// Walking to a seat of a lock-device terminal; on arrival the character starts unlocking there.
// Every peer tests the arrival on the replicated position, only the controlling peer walks.
class CharacterApproachTerminalState : public ICharacterState {
public:
    static constexpr float RESET_STATE_TIME = 5.0f;

    // Rents the seat.
    CharacterApproachTerminalState(ICharacterSkillStateContext& context, IContextualActionTarget* target);
    ~CharacterApproachTerminalState() override;

    CharacterStateType Type() const override { return CharacterStateType::ApproachTerminal; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override {}
    // Returns the seat.
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float) override {}

    ICharacterSkillStateContext& Context;
    IContextualActionTarget* const Target;
    Platform::Core::Transform* const Seat;

    float TimeElapsed() const { return timeElapsed; }

private:
    float timeElapsed = 0.0f;
    bool seatReturned = false;
    // Set once this state asked for its successor.
    bool left = false;
};

}  // namespace Orvik::Battle
