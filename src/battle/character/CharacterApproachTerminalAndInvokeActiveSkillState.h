#pragma once
#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class ICharacterSkillStateContext;
class IContextualActionTarget;

// Walking to a seat of a lock-device terminal, turning to it and playing the active skill there.
// A seat not reached within the reset time gives the character back to Default.
class CharacterApproachTerminalAndInvokeActiveSkillState : public ICharacterState {
public:
    static constexpr float RESET_STATE_TIME = 5.0f;
    // The pause between facing the terminal and the skill's animation.
    static constexpr double FACE_WAIT_SECONDS = 0.3;

    // Rents the seat.
    CharacterApproachTerminalAndInvokeActiveSkillState(ICharacterSkillStateContext& context,
                                                       IContextualActionTarget* target);
    ~CharacterApproachTerminalAndInvokeActiveSkillState() override;

    CharacterStateType Type() const override { return CharacterStateType::ApproachTerminalAndInvokeActiveSkill; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    // Returns the seat.
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float) override {}

    ICharacterSkillStateContext& Context;
    IContextualActionTarget* const Target;
    Platform::Core::Transform* const Seat;
    // What each fixed step does with its delta time; the flow replaces it as it goes on.
    std::function<void(float)> CurrentTask = [](float) {};

    // Time spent on the way to the seat.
    float TimeElapsed() const { return timeElapsed; }

private:
    Platform::Async::Task<> StartFlow(Platform::Async::CancellationToken token);
    Platform::Async::Task<> ApproachTerminal(Platform::Async::CancellationToken token);
    bool Arrived() const;

    Platform::Async::CancellationTokenSource cts;
    float timeElapsed = 0.0f;
    bool approaching = false;
    bool seatReturned = false;
    bool weaponHidden = false;
};

}  // namespace Orvik::Battle
