/*
 * Drives bodies that walk, run and jump, by player input, by a weapon's motion or by a navigation
 * agent. Move and MotionMove both hand a horizontal velocity and the jump ability's vertical one
 * to MoveInternal, which animates, moves the controller and refreshes the ground state; rotation
 * and camera follow. Attach links the character's events and the abilities' events to sound and
 * animation. The animation therefore uses the rotation and aiming flag of the previous turn,
 * because the new ones are set after the move.
 */
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include <cmath>
#include <limits>
#include "platform/math/Mathf.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/reactive/Operators.h"
#include "src/battle/body/Footprinter.h"
#include "src/battle/body/ICharacterAnimationController.h"
#include "src/battle/body/IRunnerAnimationController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/sound/CharacterSoundPlayer.h"

namespace Orvik::Battle {

using Platform::Math::Mathf;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Reactive::Unit;

namespace {

Vector3 Horizontal(Vector3 v) {
    v.y = 0.0f;
    return v;
}

Quaternion YawRotation(float yaw) { return Quaternion::AngleAxis(yaw, Vector3::up()); }

// Yaw and buttons come from separate inputs because MotionMove clears the buttons of its steered
// copy, while the behind-look must still be read from the player's input.
float CameraYaw(const InGameCharacterInput& rotation, const InGameCharacterInput& buttons) {
    return buttons.Buttons.BehindLookPressed() ? rotation.Yaw + 180.0f : rotation.Yaw;
}

}  // namespace

// Members not listed here start afresh in the copy, so a new asset setting has to be added by
// hand.
AbstractRunnerCharacterBody::AbstractRunnerCharacterBody(const AbstractRunnerCharacterBody& other)
    : AbstractCharacterBody(other),
      runAbility(other.runAbility),
      jumpAbility(other.jumpAbility),
      characterSoundPlayer(other.characterSoundPlayer),
      characterSoundBodyType(other.characterSoundBodyType) {}

void AbstractRunnerCharacterBody::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractCharacterBody::RemapReferences(map);
    // The copied reference still points to the source's sound player; the map swaps it for the
    // matching one in the clone.
    characterSoundPlayer = map.Map(characterSoundPlayer.get());
}

void AbstractRunnerCharacterBody::Awake() {
    AbstractCharacterBody::Awake();
    // Entering or leaving sneak squats.
    Subscriptions().Add(OnMovementChange().Pairwise().Subscribe([this](const auto& pair) {
        // Pairwise needs two values, so the movement held at the start makes no sound by itself.
        // Run to Sneak and Sneak to Run both squat, while a change that does not involve Sneak is
        // dropped.
        if (pair.Previous != Battle::CharacterMovement::Sneak && pair.Current != Battle::CharacterMovement::Sneak) return;
        if (auto* sound = characterSoundPlayer.get()) sound->Squat();
    }));
}

void AbstractRunnerCharacterBody::Attach(Battle::CharacterBehaviour& character) {
    AbstractCharacterBody::Attach(character);
    if (characterSoundPlayer) {
        Subscriptions().Add(character.OnChangedSoundMaterial().Subscribe([this](Sound::CharacterSoundMaterialType type) {
            // The handlers look the player up again at each event instead of keeping a pointer,
            // because it may be gone by then.
            if (auto* sound = characterSoundPlayer.get()) sound->SetMaterial(type);
        }));
        if (auto* stealth = character.Stealth()) {
            Subscriptions().Add(stealth->OnChangedInStealthArea().Subscribe([this](bool inArea) {
                if (auto* sound = characterSoundPlayer.get())
                    sound->SetAdditional(inArea ? Sound::CharacterSoundCollisionType::Bush : Sound::CharacterSoundCollisionType::None);
            }));
        }
        characterSoundPlayer->SetBody(characterSoundBodyType);
    }
    if (!characterAnimationController) {
        // Without animations the model lies down at 0 hit points.
        Subscriptions().Add(character.OnActualHpChanged().Subscribe([this](std::int32_t hp) {
            if (auto* root = meshRoot.get())
                root->SetLocalRotation(hp == 0 ? Quaternion::AngleAxis(90.0f, Vector3::right()) : Quaternion::identity());
        }));
    }
    Subscriptions().Add(runAbility.OnNoise().Subscribe([this](float noise) { onNoise.OnNext(noise); }));
    // Decided once, at attach: with no runner animations at that moment, none of the jump handlers
    // is connected, and that includes the landing sound.
    if (RunnerAnimationController()) {
        Subscriptions().Add(jumpAbility.OnJump().Subscribe([this](Unit) {
            // Aim IK goes off before the jump animation starts, and neither the fall nor the
            // landing handler turns it back on.
            DisableAimIK();
            if (auto* animation = RunnerAnimationController()) animation->Jump();
        }));
        Subscriptions().Add(jumpAbility.OnFall().Subscribe([this](Unit) {
            if (auto* animation = RunnerAnimationController()) animation->JumpFall();
        }));
        Subscriptions().Add(jumpAbility.OnGround().Subscribe([this](Unit) {
            if (auto* animation = RunnerAnimationController()) animation->Land();
            if (auto* sound = characterSoundPlayer.get()) sound->Land();
        }));
    }
}

void AbstractRunnerCharacterBody::Update() {
    AbstractCharacterBody::Update();
    auto* printer = footprinter.get();
    // Being in the Run movement is not enough: horizontal speed must exceed walking speed, so a
    // runner who stands or is slowed leaves no prints. Vertical speed is removed so that falling
    // does not count.
    if (printer && movement.Value() == Battle::CharacterMovement::Run &&
        Horizontal(Velocity).magnitude() > runAbility.walkSpeed * RunAbility::KmhToUnits && Grounded)
        printer->Tick();
}

bool AbstractRunnerCharacterBody::IsReadyFireRotaion() const {
    Quaternion r = (CharacterBehaviour ? CharacterBehaviour->transform() : transform())->rotation();
    // The w of a rotation is the cosine of half its angle, so 0.9999 allows about 1.6 degrees
    // between body and aim. The absolute value is needed because a quaternion and its negative are
    // the same rotation.
    return std::abs((Quaternion::Inverse(aimRotHorizontal) * r).w) >= 0.9999f;
}

void AbstractRunnerCharacterBody::Move(const InGameCharacterInput& input, const Vector3& groundNormal, float /*heightLimit*/,
                                       float deltaTime) {
    GroundNormal = groundNormal;
    // The flag has to be current before the run ability and UpdateRotation work with it.
    UpdateReverseHorizontalMovement(input);
    runAbility.Update(*this, input, deltaTime);
    jumpAbility.Update(*this, &input, deltaTime);
    // The vertical speed is read only after the jump ability has been updated, so a jump takes
    // effect in the same tick.
    MoveInternal(runAbility.HorizontalVelocity(), jumpAbility.VerticalVelocity, deltaTime);
    UpdateRotation(input, deltaTime);
    UpdateCameraTarget(input.Pitch, CameraYaw(input, input));
}

void AbstractRunnerCharacterBody::MotionMove(const InGameCharacterInput& input, const Vector3& groundNormal,
                                             const MotionMovement& weaponMovement, float deltaTime) {
    GroundNormal = groundNormal;
    UpdateReverseHorizontalMovement(input);
    Vector3 amount = weaponMovement.Amount;
    auto steered = input.Clone();
    steered->LStickX = 0.0f;
    steered->LStickY = 0.0f;
    // Without travel there is no direction to normalise. The stick then stays at zero and
    // UpdateRotation keeps the last facing.
    if (amount.magnitude() > std::numeric_limits<float>::min()) {
        // Expresses the travel direction as a stick position, so UpdateRotation turns the body to
        // where the weapon carries it. At yaw 90 a motion along world +x becomes stick (0, 1),
        // which the yaw turns back into +x.
        Vector3 s = Quaternion::Inverse(YawRotation(input.Yaw)) * Vector3::Normalize(amount);
        steered->LStickX = s.x;
        steered->LStickY = s.z;
    }
    // UpdateRotation mirrors the stick while movement is reversed; mirroring it here first cancels
    // that out, so the body still faces its real travel direction.
    if (ReverseHorizontalMovement) {
        steered->LStickX = -steered->LStickX;
        steered->LStickY = -steered->LStickY;
    }
    // Aiming would make the body face the yaw instead of the direction of travel.
    steered->Aiming = false;
    steered->ClearButtons();
    jumpAbility.Update(*this, &input, deltaTime);
    MoveInternal(weaponMovement.Velocity(), jumpAbility.VerticalVelocity, deltaTime);
    UpdateRotation(*steered, deltaTime);
    UpdateCameraTarget(steered->Pitch, CameraYaw(*steered, input));
}

void AbstractRunnerCharacterBody::MoveInternal(const Vector3& horizontal, float vertical, float deltaTime) {
    // Animations expect the velocity in the body's own frame, so the world velocity is turned back
    // by the body's rotation.
    UpdateGroundedAnimation(Quaternion::Inverse(transform()->rotation()) * horizontal);
    SetVelocity(horizontal + Vector3{0.0f, vertical, 0.0f});
    // Stops a NaN before it reaches the controller and the position. The ground state and
    // forwardMoveOnly then keep their values from the tick before.
    if (std::isnan(Velocity.x)) return;
    if (CharacterController) CharacterController->Move(Velocity * deltaTime);
    UpdateGrounded();
    forwardMoveOnly = characterAnimationController && characterAnimationController->ForwardMove();
}

void AbstractRunnerCharacterBody::DoNotMove(const InGameCharacterInput& input, const Vector3& /*groundNormal*/,
                                            float deltaTime) {
    auto standing = input.Clone();
    // The behind-look goes into the yaw itself here, so the aim rotation turns with the camera,
    // whereas in a move only the camera turns.
    standing->Yaw = CameraYaw(input, input);
    standing->LStickX = 0.0f;
    standing->LStickY = 0.0f;
    standing->Aiming = false;
    UpdateRotation(*standing, deltaTime);
    UpdateCameraTarget(standing->Pitch, standing->Yaw);
    UpdateGrounded();
    UpdateGroundedAnimation(Vector3::zero());
}

void AbstractRunnerCharacterBody::UpdateGrounded() {
    float lengths = Vector3::up().magnitude() * GroundNormal.magnitude();
    // Angle divides by this product of lengths, so a normal of almost no length is treated as
    // level ground.
    slopeAngle_ = lengths < Vector3::kEpsilonNormalSqrt ? 0.0f : Vector3::Angle(Vector3::up(), GroundNormal);
    bool controllerGrounded = CharacterController && CharacterController->isGrounded();
    float slopeLimit = CharacterController ? CharacterController->slopeLimit() : 90.0f;
    SlidingOnSlope = controllerGrounded && slopeAngle_ > slopeLimit;
    bool agentEnabled = NavmeshAgent && NavmeshAgent->enabled();
    // With a limit of 45 degrees, contact at 50 means sliding and not grounded, and at 45 it still
    // counts as grounded. An enabled agent overrides both.
    Grounded = agentEnabled || (controllerGrounded && slopeAngle_ <= slopeLimit);
}

void AbstractRunnerCharacterBody::UpdateGroundedAnimation(const Vector3& localVelocity) {
    auto* animation = RunnerAnimationController();
    if (!animation) return;
    // Speeds up to 0.1 count as standing, so tiny leftovers of movement do not start the walk
    // animation.
    if (localVelocity.magnitude() > 0.1f) animation->Move(movement.Value(), localVelocity, aiming);
    else animation->Idle(movement.Value());
}

void AbstractRunnerCharacterBody::UpdateRotation(const InGameCharacterInput& input, float deltaTime) {
    auto* character = CharacterBehaviour ? CharacterBehaviour->transform() : transform();
    // Has to come first: with the stick centred, the facing below is taken from TargetForward,
    // which an outside rotation must have replaced by then.
    TakeOutsideFacing(*character);
    aimRotHorizontal = YawRotation(input.Yaw);
    Vector3 stick{input.LStickX, 0.0f, input.LStickY};
    if (ReverseHorizontalMovement) stick = -stick;
    Vector3 direction = aimRotHorizontal * stick;
    aiming = input.Aiming;
    if (aiming) {
        targetRot = aimRotHorizontal;
    } else {
        // A zero direction gives no rotation to look along, so a runner at rest keeps turning
        // towards its last target.
        if (direction.magnitude() <= Vector3::kEpsilon) direction = TargetForward;
        targetRot = Quaternion::LookRotation(direction, Vector3::up());
    }
    TargetForward = targetRot * Vector3::forward();
    // The share grows with the tick: 0.4 of the remaining turn in 0.02 s, and the whole of it from
    // 0.05 s.
    character->SetRotation(Quaternion::Lerp(character->rotation(), targetRot, Mathf::Clamp(deltaTime * 20.0f, 0.0f, 1.0f)));
    RememberFacing(*character);
}

void AbstractRunnerCharacterBody::UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent& agent, float /*deltaTime*/) {
    targetRot = agent.transform()->rotation();
    // The agent steers here, so there is no player input to pass on to the jump ability.
    jumpAbility.Update(*this, nullptr, 0.0f);
    // Height changes along the agent's path are left out, so only travel across the ground chooses
    // between moving and idle.
    UpdateGroundedAnimation(Quaternion::Inverse(transform()->rotation()) * Horizontal(agent.velocity()));
    UpdateGrounded();
}

}  // namespace Orvik::Battle
