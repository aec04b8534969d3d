/*
 * Turns a jump press into a vertical velocity, one step per Update. The states run in order:
 * grounded, crouch (Jumping and PreAction), flight (Jumping alone), then grounded again once Fall
 * sees the ground. It moves nothing itself; the result is left in VerticalVelocity for the body to
 * apply.
 */
#include "src/battle/body/JumpAbility.h"
#include "platform/core/Time.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

using Platform::Reactive::Unit;

JumpAbility::JumpAbility(const JumpAbility& other)
    : jumpVelocity(other.jumpVelocity),
      gravity(other.gravity),
      downGravityEmphasis(other.downGravityEmphasis),
      preMotionTime(other.preMotionTime) {}

void JumpAbility::Update(AbstractRunnerCharacterBody& body, const InGameCharacterInput* input, float deltaTime) {
    float now = Platform::Core::Time::time();
    // Handled before the ground checks: the body still stands on the ground while crouching, and
    // Fall would otherwise take that for a landing.
    if (Jumping && PreAction) {
        if (now - JumpAt < preMotionTime) {
            VerticalVelocity = -0.1f;
        } else {
            PreAction = false;
            VerticalVelocity = jumpVelocity;
        }
        return;
    }
    if (!Jumping && body.Grounded) {
        auto* character = body.CharacterBehaviour;
        if (input && input->Buttons.JumpPressed() && character && !character->IsDeadOrDying()) {
            Jumping = true;
            Falling = false;
            PreAction = true;
            JumpAt = now;
            VerticalVelocity = 0.0f;
            onJump.OnNext(Unit{});
            if (character->ControlEnabled() && character->Movement() == CharacterMovement::Sneak)
                character->SetMovement(CharacterMovement::Run);
        } else {
            VerticalVelocity = -0.1f;  // keeps the controller pressed onto the ground
        }
        return;
    }
    VerticalVelocity = Fall(body, deltaTime);
}

float JumpAbility::Fall(AbstractRunnerCharacterBody& body, float deltaTime) {
    // With the default settings a step of 0.02 s takes 0.4 off a rising velocity (20 * 0.02) and
    // 1.6 off a falling one (20 * 4 * 0.02).
    float g = VerticalVelocity < 0.0f ? gravity * downGravityEmphasis : gravity;
    if ((body.Grounded || body.SlidingOnSlope) && !PreAction && Jumping) {
        Jumping = false;
        Falling = false;
        onGround.OnNext(Unit{});
    }
    float v = VerticalVelocity - g * deltaTime;
    // Falling belongs to a jump: walking off an edge leaves Jumping false, so onFall stays silent.
    // Within a jump it fires on the first step whose velocity drops below zero.
    if (!PreAction && v < 0.0f && Jumping && !body.Grounded) {
        if (!Falling) onFall.OnNext(Unit{});
        Falling = true;
    } else {
        Falling = false;
    }
    return v;
}

}  // namespace Orvik::Battle
