/*
 * Connects the immortal killer's body to its animation controller and its timelines. Awake finds
 * the controller and forwards the idle, move and skill events to it, Attach adds the character's
 * contextual action, and the remaining calls are passed on directly. Transformation and release
 * are timelines awaited frame by frame through one shared helper. MotionMove takes over during
 * scripted motion: it moves the body by the motion's velocity and builds a substitute input for
 * rotation and camera.
 */
#include "src/battle/body/ImmortalKillerCharacterBody.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CharacterController.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/body/ImmortalKillerCharacterAnimationController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/hud/effecthelpers/TimelineHelper.h"
#include "src/battle/skill/MotionMovement.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Reactive::Unit;
using Platform::Timeline::PlayableDirector;

namespace {

// Plays `timeline` until its end. A cancellation seen at the loop test ends normally (stopping
// the timeline when `stopAtEnd`); one that arrives during a frame wait reaches the caller.
Task<> ImmortalKillerPlayTimeline(Ref<PlayableDirector> timeline, CancellationToken cancellation, bool stopAtEnd) {
    // Without a timeline the task completes at once, so a caller awaiting it is not held up.
    if (!timeline) co_return;
    timeline->Play();
    // The reference is read again after each frame wait, because the director may have been
    // destroyed in the meantime; that ends the loop as well.
    while (auto* director = timeline.get()) {
        if (director->time() >= director->duration() || cancellation.IsCancellationRequested()) break;
        co_await Platform::Async::NextFrame(cancellation);
    }
    if (!stopAtEnd) co_return;
    // Looked up once more, since the loop also ends when the director is gone.
    if (auto* director = timeline.get()) director->Stop();
}

}  // namespace

ImmortalKillerCharacterBody::ImmortalKillerCharacterBody() = default;

// The animation controller pointer is not copied; Awake finds the clone's own, so the copy does
// not drive the original's model.
ImmortalKillerCharacterBody::ImmortalKillerCharacterBody(const ImmortalKillerCharacterBody& other)
    : AbstractFloaterCharacterBody(other),
      transformationTimeline(other.transformationTimeline),
      releaseTransformationTimeline(other.releaseTransformationTimeline),
      activeSkillTimeline(other.activeSkillTimeline),
      readyToTriggerWeapon(other.readyToTriggerWeapon),
      inExclusiveAction(other.inExclusiveAction) {}

ImmortalKillerCharacterBody::~ImmortalKillerCharacterBody() = default;

void ImmortalKillerCharacterBody::RemapReferences(const Platform::Core::CloneMap& map) {
    // The base class remaps its own references first; the timelines added here are then pointed at
    // the clone's counterparts.
    AbstractFloaterCharacterBody::RemapReferences(map);
    transformationTimeline = map.Map(transformationTimeline.get());
    releaseTransformationTimeline = map.Map(releaseTransformationTimeline.get());
    activeSkillTimeline = map.Map(activeSkillTimeline.get());
}

void ImmortalKillerCharacterBody::Awake() {
    AbstractFloaterCharacterBody::Awake();
    // The cast gives null for any other controller type, which is why each use of this pointer is
    // guarded: such a body still moves but plays none of these actions.
    immortalKillerAnimationController =
        dynamic_cast<ImmortalKillerCharacterAnimationController*>(characterAnimationController);
    auto& keep = Subscriptions();
    keep.Add(OnIdle().Subscribe([this](Unit) {
        if (immortalKillerAnimationController) immortalKillerAnimationController->Idle();
    }));
    keep.Add(OnMove().Subscribe([this](Vector3 v) {
        if (immortalKillerAnimationController) immortalKillerAnimationController->Move(v);
    }));
    keep.Add(OnSkill().Subscribe([this](Unit) {
        if (immortalKillerAnimationController) immortalKillerAnimationController->Skill();
    }));
}

void ImmortalKillerCharacterBody::Attach(Battle::CharacterBehaviour& character) {
    AbstractFloaterCharacterBody::Attach(character);
    // Kept with the other subscriptions of this body, as the callback captures it.
    Subscriptions().Add(character.OnContextualAction().Subscribe([this](Unit) { Psychology(); }));
}

IBasicActionAnimationController* ImmortalKillerCharacterBody::BasicActionAnimationController() const {
    // Null when Awake found no controller of the expected type.
    return immortalKillerAnimationController;
}

void ImmortalKillerCharacterBody::Dying() {
    if (immortalKillerAnimationController) immortalKillerAnimationController->Dying();
}

void ImmortalKillerCharacterBody::Pose() {
    if (immortalKillerAnimationController) immortalKillerAnimationController->Pose();
}

bool ImmortalKillerCharacterBody::IsCurrentActionEnd() const {
    // A body without a controller reports its action as ended, so code waiting for the end does
    // not wait forever.
    return !immortalKillerAnimationController || immortalKillerAnimationController->IsCurrentActionEnd();
}

// Agent movement has no effect on this body.
void ImmortalKillerCharacterBody::UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent&, float) {}

void ImmortalKillerCharacterBody::MotionMove(const InGameCharacterInput& input, const Vector3& groundNormal,
                                             const MotionMovement& motion, float deltaTime) {
    GroundNormal = groundNormal;
    const Vector3 amount = motion.Amount;
    Vector3 direction = Vector3::zero();
    if (amount != Vector3::zero()) {
        const float length = amount.magnitude();
        // Only the direction of the motion matters here, so it is scaled to length 1; a length of
        // 1e-5 or less gives zero rather than a division by almost nothing.
        const Vector3 n = length > 1e-5f ? amount * (1.0f / length) : Vector3::zero();
        // Undoing the yaw turns the world direction into one relative to the view, as a stick
        // would give it. With a yaw of 0, an amount of (0, 0, 2) becomes (0, 0, 1), which is
        // LStickX 0 and LStickY 1. The vertical part is not passed to the stick.
        direction = Quaternion::Inverse(Quaternion::AngleAxis(input.Yaw, Vector3::up())) * n;
    }
    // Works on a clone, because the caller's input must stay as it is.
    auto steered = input.Clone();
    steered->LStickX = direction.x;
    steered->LStickY = direction.z;
    // Aiming and buttons are switched off, so the scripted motion is not mixed with the player's
    // actions, while the view angles and movement state are kept.
    steered->Aiming = false;
    steered->Pitch = input.Pitch;
    steered->Yaw = input.Yaw;
    steered->ClearButtons();
    steered->Movement = input.Movement;

    Velocity = motion.Velocity();
    // The displacement comes from the motion's velocity and not from the stick values: 4 m/s over
    // 0.02 s moves the body 0.08 m.
    if (CharacterController) CharacterController->Move(Velocity * deltaTime);
    // Turns the body by the substitute input, so it follows the motion's direction and not the
    // player's stick.
    UpdateRotation(*steered, deltaTime);
    UpdateCameraTarget(steered->Pitch, steered->Yaw);
}

void ImmortalKillerCharacterBody::SetVelocity(const Vector3& velocity) {
    // Affects only the animation's playback speed; the body's own Velocity is not changed here.
    if (immortalKillerAnimationController) immortalKillerAnimationController->UpdateVelocity(velocity);
}

void ImmortalKillerCharacterBody::AttachWeapon(AbstractWeapon&) {}

void ImmortalKillerCharacterBody::AttachMedicalKit() {}

Task<> ImmortalKillerCharacterBody::PlayImmortalKillerTransformationAnimation(CancellationToken cancellation) {
    // Stops the timeline at the end, and also when the loop sees a cancellation.
    return ImmortalKillerPlayTimeline(transformationTimeline, cancellation, true);
}

Task<> ImmortalKillerCharacterBody::PlayImmortalKillerReleaseAnimation(CancellationToken cancellation) {
    // Leaves the timeline unstopped at its end; ResetImmortalKillerReleaseAnimation stops it when
    // the caller is ready.
    return ImmortalKillerPlayTimeline(releaseTransformationTimeline, cancellation, false);
}

void ImmortalKillerCharacterBody::ResetImmortalKillerReleaseAnimation() {
    if (auto* timeline = releaseTransformationTimeline.get()) timeline->Stop();
}

Task<> ImmortalKillerCharacterBody::PlayActiveSkillAnimation(CancellationToken cancellation) {
    return TimelineHelper::PlayAndWaitForCompletion(activeSkillTimeline.get(), cancellation);
}

float ImmortalKillerCharacterBody::TransformationTime() const {
    auto* timeline = transformationTimeline.get();
    // Zero when no timeline is set, so a caller using it as a delay does not wait.
    return timeline ? static_cast<float>(timeline->duration()) : 0.0f;
}

void ImmortalKillerCharacterBody::Melee(int paramChainIndex) {
    // The index is handed on, but this controller plays the same melee action for each combo step.
    if (immortalKillerAnimationController) immortalKillerAnimationController->Melee(paramChainIndex);
}

void ImmortalKillerCharacterBody::MeleeEnd() {
    if (immortalKillerAnimationController) immortalKillerAnimationController->MeleeEnd();
}

void ImmortalKillerCharacterBody::Stun() {
    if (immortalKillerAnimationController) immortalKillerAnimationController->Stun();
}

void ImmortalKillerCharacterBody::StunEnd() {
    if (immortalKillerAnimationController) immortalKillerAnimationController->StunEnd();
}

void ImmortalKillerCharacterBody::Psychology() {
    if (immortalKillerAnimationController) immortalKillerAnimationController->Psychology();
}

}  // namespace Orvik::Battle
