#include "src/battle/character/CharacterApproachTerminalState.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/ICharacterSkillStateContext.h"

namespace Orvik::Battle {

namespace {

constexpr float SeatReachedDistance = 0.1f;

float HorizontalDistance(const Platform::Math::Vector3& a, const Platform::Math::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

CharacterApproachTerminalState::CharacterApproachTerminalState(ICharacterSkillStateContext& context,
                                                               IContextualActionTarget* target)
    : Context(context), Target(target), Seat(context.RentSeat(target)) {}

CharacterApproachTerminalState::~CharacterApproachTerminalState() { End(); }

void CharacterApproachTerminalState::End() {
    if (seatReturned) return;
    seatReturned = true;
    if (Seat) Context.ReturnSeat(Target, Seat);
}

void CharacterApproachTerminalState::FixedUpdate() {
    // Still stepped after asking for a change: the machine refused it, and the character must not
    // stay here for ever.
    if (left) {
        Context.SetState(CharacterStateType::Default);
        return;
    }
    // A terminal without a seat has nowhere to sit: there is nothing to wait for.
    if (!Seat) {
        left = true;
        Context.SetState(CharacterStateType::Default);
        return;
    }
    const float deltaTime = Platform::Core::Time::fixedDeltaTime();
    const auto seatPosition = Seat->position();
    // Walked by whoever steers it here, a bot's brain included: a bot left to the seat's other peers
    // never sat down.
    if (Context.StateDrivenHere()) Context.StateMoveToward(seatPosition, deltaTime);
    if (HorizontalDistance(seatPosition, Context.StatePosition()) < SeatReachedDistance) {
        Context.StateRotate(Seat->forward(), deltaTime);
        Context.StateSetContextualActionTarget(Target);
        // The step ends with the change: the time-out below belongs to the approach, and run on
        // after it, it could take the unlocking that has just begun away again.
        left = true;
        Context.SetState(CharacterStateType::Unlocking);
        return;
    }
    timeElapsed += deltaTime;
    if (timeElapsed > RESET_STATE_TIME) {
        left = true;
        Context.SetState(CharacterStateType::Default);
    }
}

}  // namespace Orvik::Battle
