/*
 * Takes a character to a rented terminal seat, turns it and plays the active skill there. Two
 * strands share the work: an asynchronous flow decides the phase and swaps CurrentTask, while
 * FixedUpdate runs that task and keeps the approach clock. The flow ends by asking for Default;
 * End cancels it, returns the seat and restores the weapon. Because the flow can outlive the
 * state, its token is checked after waits before members are touched.
 */
#include "src/battle/character/CharacterApproachTerminalAndInvokeActiveSkillState.h"

#include <cmath>
#include <exception>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/ICharacterSkillStateContext.h"

namespace Orvik::Battle {

namespace {

constexpr float InvokeSeatReachedDistance = 0.1f;

bool InvokeSeatReached(const ICharacterSkillStateContext& context, const Platform::Core::Transform& seat) {
    const auto seatPosition = seat.position();
    const auto position = context.StatePosition();
    const float dx = seatPosition.x - position.x;
    const float dz = seatPosition.z - position.z;
    return std::sqrt(dx * dx + dz * dz) < InvokeSeatReachedDistance;
}

}  // namespace

CharacterApproachTerminalAndInvokeActiveSkillState::CharacterApproachTerminalAndInvokeActiveSkillState(
    ICharacterSkillStateContext& context, IContextualActionTarget* target)
    : Context(context), Target(target), Seat(context.RentSeat(target)) {}

// Runs End again for a state dropped without it; seatReturned keeps the seat from being handed
// back twice.
CharacterApproachTerminalAndInvokeActiveSkillState::~CharacterApproachTerminalAndInvokeActiveSkillState() { End(); }

void CharacterApproachTerminalAndInvokeActiveSkillState::Start() {
    if (Seat) StartFlow(cts.Token()).Forget();
}

// Once `token` is cancelled the state may be gone: nothing of it is touched after that.
Platform::Async::Task<> CharacterApproachTerminalAndInvokeActiveSkillState::StartFlow(
    Platform::Async::CancellationToken token) {
    // The step tasks capture this reference and the seat, not the state itself.
    auto& context = Context;
    std::exception_ptr failure;
    try {
        co_await ApproachTerminal(token);
        token.ThrowIfCancellationRequested();
        // From arrival on, the fixed steps turn the character instead of moving it, through both
        // the pause and the animation.
        CurrentTask = [&context, seat = Seat, target = Target](float deltaTime) {
            if (!context.StateDrivenHere()) return;
            context.StateRotate(seat->forward(), deltaTime);
            context.StateSetContextualActionTarget(target);
        };
        co_await Platform::Async::Delay(FACE_WAIT_SECONDS, false, Platform::Core::PlayerLoopTiming::Update, token);
        token.ThrowIfCancellationRequested();
        // Other bodies have no animation here and go on to Default after the pause.
        if (context.BodyIsSurvivor()) {
            context.BodyDisableAimIK();
            context.StateHideWeapon();
            weaponHidden = true;
            if (auto animation = context.BodyPlaySurvivorActiveSkillAnimation(token)) co_await *animation;
            token.ThrowIfCancellationRequested();
            context.StateShowWeapon();
            weaponHidden = false;
        }
    } catch (...) {
        // Cancellation arrives here as an exception too; the token check below tells it from a
        // real failure.
        failure = std::current_exception();
    }
    if (token.IsCancellationRequested()) co_return;
    if (failure) {
        // A failed flow gives the character back instead of holding it at the terminal.
        Platform::Core::Debug::LogException(failure);
        if (weaponHidden) {
            context.StateShowWeapon();
            weaponHidden = false;
        }
    }
    context.SetState(CharacterStateType::Default);
}

Platform::Async::Task<> CharacterApproachTerminalAndInvokeActiveSkillState::ApproachTerminal(
    Platform::Async::CancellationToken token) {
    auto& context = Context;
    auto* seat = Seat;
    CurrentTask = [&context, seat](float deltaTime) {
        if (context.StateDrivenHere()) context.StateMoveToward(seat->position(), deltaTime);
    };
    // Starts the approach clock in FixedUpdate. It stops on arrival, so the pause and the
    // animation do not count towards the reset time.
    approaching = true;
    auto seated = Platform::Async::WaitUntil([&context, seat] { return InvokeSeatReached(context, *seat); }, token);
    co_await seated;
    token.ThrowIfCancellationRequested();
    approaching = false;
}

void CharacterApproachTerminalAndInvokeActiveSkillState::FixedUpdate() {
    // A terminal without a seat has nowhere to sit: there is nothing to wait for.
    if (!Seat) {
        Context.SetState(CharacterStateType::Default);
        return;
    }
    const float deltaTime = Platform::Core::Time::fixedDeltaTime();
    // Does nothing until the flow has installed its first task.
    CurrentTask(deltaTime);
    if (!approaching) return;
    // The same reset as the plain approach: a seat out of reach must not hold the character.
    timeElapsed += deltaTime;
    // With fixed steps of 0.02 seconds, the limit of 5 is passed after about 250 steps.
    if (timeElapsed > RESET_STATE_TIME) Context.SetState(CharacterStateType::Default);
}

void CharacterApproachTerminalAndInvokeActiveSkillState::End() {
    if (!seatReturned) {
        seatReturned = true;
        if (Seat) Context.ReturnSeat(Target, Seat);
    }
    // Cancelled before disposal, so that a flow still waiting sees the cancellation and leaves the
    // state alone.
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
    // Cut off during its animation, the skill must not leave the weapon hidden.
    if (weaponHidden) {
        weaponHidden = false;
        Context.StateShowWeapon();
    }
}

}  // namespace Orvik::Battle
