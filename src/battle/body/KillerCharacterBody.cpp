/*
 * Connects the killer's movement events to its animation and sound, and runs the possession and
 * reappearing sequences as coroutines. Awake subscribes to the body's own streams, Attach adds
 * those of the character, and Update derives the moving rate that drives the sound. A possession
 * goes from a public overload through StartPossessionAnimation, which owns the cancellation, to
 * InternalPlayPossessionAnimation, which owns the effects. Possession and reappearing write the
 * same material dissolve, so starting either one first cancels both. A coroutine may outlive the
 * body, so they hold a Ref and test it after waiting.
 */
#include "src/battle/body/KillerCharacterBody.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/EffectTemplates.h"
#include "src/battle/body/KillerCharacterAnimationController.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/effecthelpers/ChainParticle.h"
#include "src/settings/GameSetting.h"
#include "src/sound/KillerSoundPlayer.h"
#include "src/utils/ObservableExtensions.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Platform::Reactive::Unit;
using Inhale = CharacterBodyMaterialInhaleKeywords;

namespace {

// Runs a fixed-step lerp timer of `seconds` and completes when it does; cancellation fails the
// wait with OperationCanceledException and stops the timer.
Task<> KillerLerpTimer(double seconds, CancellationToken token, std::function<void(float)> onValue) {
    return ObservableExtensions::RunLerpTimer(seconds, std::move(token), std::move(onValue));
}

// Takes the caller's Ref and clears it, so a second call, or a call for an effect that is already
// gone, does nothing.
void KillerDestroyEffect(Ref<GameObject>& effect) {
    if (auto* object = effect.get()) Platform::Core::Object::Destroy(object);
    effect = nullptr;
}

}  // namespace

KillerCharacterBody::KillerCharacterBody() = default;

// Copies the asset settings only. Running sequences, the controller pointer, the moving flag and
// the contextual stream start afresh in the copy, and Awake connects them again.
KillerCharacterBody::KillerCharacterBody(const KillerCharacterBody& other)
    : AbstractFloaterCharacterBody(other),
      sensingSkill(other.sensingSkill),
      copyMimicInterval(other.copyMimicInterval),
      transformationTimeline(other.transformationTimeline),
      killerSoundPlayer(other.killerSoundPlayer) {}

KillerCharacterBody::~KillerCharacterBody() = default;

// The copy constructor leaves these references pointing at the source's objects; here they are
// exchanged for their counterparts in the clone.
void KillerCharacterBody::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractFloaterCharacterBody::RemapReferences(map);
    transformationTimeline = map.Map(transformationTimeline.get());
    killerSoundPlayer = map.Map(killerSoundPlayer.get());
}

// Tries the locator, then the bare body, then the last known point, so a target destroyed in
// mid-sequence still yields a place to aim at.
Vector3 KillerCharacterBody::PossessionAim::Center() const {
    if (auto* locator = Locator.get()) return locator->Center();
    if (auto* body = Body.get()) return body->position();
    return LastCenter;
}

void KillerCharacterBody::Awake() {
    AbstractFloaterCharacterBody::Awake();
    // Null when the controller is of another kind, which is why the animation handlers below test
    // it before use.
    killerAnimationController = dynamic_cast<KillerCharacterAnimationController*>(characterAnimationController);
    auto& keep = Subscriptions();
    keep.Add(OnQuietIdle().Subscribe([this](Unit) {
        if (killerAnimationController) killerAnimationController->QuietIdle();
    }));
    keep.Add(OnQuietMove().Subscribe([this](Vector3 h) {
        if (killerAnimationController) killerAnimationController->QuietMove(h);
    }));
    keep.Add(OnIdle().Subscribe([this](Unit) {
        if (killerAnimationController) killerAnimationController->Idle();
    }));
    keep.Add(OnMove().Subscribe([this](Vector3 v) {
        if (killerAnimationController) killerAnimationController->Move(v);
    }));
    keep.Add(OnQuietChanged().Subscribe([this](bool isQuiet) {
        if (!killerAnimationController) return;
        if (isQuiet)
            killerAnimationController->QuietStart();
        else
            killerAnimationController->QuietEnd();
    }));
    keep.Add(onContextual.Subscribe([this](Unit) {
        if (killerAnimationController) killerAnimationController->Psychology();
    }));
    keep.Add(isMoving.Subscribe([this](bool moving) {
        auto* sound = killerSoundPlayer.get();
        if (!sound) return;
        if (moving)
            sound->Move();
        else
            sound->EndMove();
    }));
}

void KillerCharacterBody::Attach(Battle::CharacterBehaviour& character) {
    AbstractFloaterCharacterBody::Attach(character);
    // Passed on through the body's own subject, whose subscriber from Awake plays the Psychology
    // action.
    Subscriptions().Add(character.OnContextualAction().Subscribe([this](Unit) { onContextual.OnNext(Unit{}); }));
    Subscriptions().Add(character.OnMimicTargetChanged().Subscribe([this](const ::Orvik::CharacterWithSkin& target) {
        // An empty target makes no copying sound.
        if (target.IsEmpty()) return;
        if (auto* sound = killerSoundPlayer.get()) sound->CopyMimicTarget();
    }));
}

void KillerCharacterBody::Update() {
    const float fullSpeed = horizontalSpeed * KmhToUnits;
    const float speed = Velocity.magnitude();
    // The share of full speed, held to 0..1: with a full speed of 10, a speed of 4 gives 0.4 and
    // 15 gives 1. With a full speed of zero there is nothing to divide by, so any motion counts as
    // 1 and rest as 0.
    const float rate = fullSpeed > 0.0f ? std::clamp(speed / fullSpeed, 0.0f, 1.0f) : (speed > 0.0f ? 1.0f : 0.0f);
    if (auto* sound = killerSoundPlayer.get()) sound->SetMovingRate(rate);
    // Follows the same rate as the sound, so the move sound ends only when the velocity is exactly
    // zero. Both are taken before the base Update runs.
    isMoving.SetValue(rate > 0.0f);
    AbstractFloaterCharacterBody::Update();
}

void KillerCharacterBody::OnDestroy() {
    AbstractFloaterCharacterBody::OnDestroy();
    // Ends a sequence still waiting, so that its coroutine wakes up and removes the effects it
    // created.
    CancelPossessionAnimation();
}

IBasicActionAnimationController* KillerCharacterBody::BasicActionAnimationController() const {
    return killerAnimationController;
}

// Left empty on purpose of the interface: this body starts no animation when the killer is dying.
void KillerCharacterBody::Dying() {}

void KillerCharacterBody::Skill() {
    if (killerAnimationController) killerAnimationController->Skill();
}

void KillerCharacterBody::Pose() {
    if (killerAnimationController) killerAnimationController->Pose();
}

// Without a controller the action counts as ended, so a caller waiting for the end is not held up.
bool KillerCharacterBody::IsCurrentActionEnd() const {
    return !killerAnimationController || killerAnimationController->IsCurrentActionEnd();
}

// Navigation, motion input, set velocities and attachments have no effect on this body; these
// overrides accept the calls and ignore them.
void KillerCharacterBody::UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent&, float) {}

void KillerCharacterBody::MotionMove(const InGameCharacterInput&, const Vector3&, const MotionMovement&, float) {}

void KillerCharacterBody::SetVelocity(const Vector3&) {}

void KillerCharacterBody::AttachWeapon(AbstractWeapon&) {}

void KillerCharacterBody::AttachMedicalKit() {}

// Stops the possession and the reappearing together and brings the killer to a halt. Both
// sequences call this before they start, so starting one also zeroes Velocity.
void KillerCharacterBody::CancelPossessionAnimation() {
    // Taken out first: a cancelled sequence resumes inside Cancel and must find nothing to forget.
    auto possession = std::move(possessionAnimationCts);
    possessionAnimationCts.reset();
    auto reset = std::move(resetPossessionAnimationCts);
    resetPossessionAnimationCts.reset();
    if (possession) {
        possession->Cancel();
        possession->Dispose();
    }
    if (reset) {
        reset->Cancel();
        reset->Dispose();
    }
    Velocity = Vector3::zero();
}

Task<> KillerCharacterBody::PlayPossessionAnimation(VisualEffectLocator* vfxLocator, CancellationToken cancellation) {
    PossessionAim aim;
    aim.Locator = vfxLocator;
    // Nothing to aim at: the chain stays on the killer.
    if (!vfxLocator) aim.Body = transform();
    return StartPossessionAnimation(std::move(aim), cancellation);
}

// Both the locator and the transform are recorded: if the target has no locator, or loses it on
// the way, the aim falls back to its transform.
Task<> KillerCharacterBody::PlayPossessionAnimation(AbstractCharacterBody& targetBody, CancellationToken cancellation) {
    PossessionAim aim;
    aim.Locator = targetBody.VfxLocator();
    aim.Body = targetBody.transform();
    return StartPossessionAnimation(std::move(aim), cancellation);
}

// Wraps one possession run: it cancels what went before, creates the cancellation source, waits
// for the sequence and clears the source afterwards. Cancellation ends the task normally and does
// not reach the caller as an exception.
Task<> KillerCharacterBody::StartPossessionAnimation(PossessionAim aim, CancellationToken cancellation) {
    CancelPossessionAnimation();
    // Taken before the first wait, so there is a point to fall back on even if the target
    // disappears during the catch phase.
    aim.LastCenter = aim.Center();
    // Linked to the caller's token: the run stops when either the caller cancels or
    // CancelPossessionAnimation does.
    possessionAnimationCts = CancellationTokenSource::CreateLinkedTokenSource(std::vector<CancellationToken>{cancellation});
    const CancellationToken token = possessionAnimationCts->Token();
    Ref<KillerCharacterBody> self(this);
    try {
        co_await InternalPlayPossessionAnimation(std::move(aim), token);
    } catch (const OperationCanceledException&) {
    }
    // The killer may have been destroyed during the wait; from here on members may be touched only
    // if it still exists.
    if (!self) co_return;
    // A newer run may have stored its own source by now. Comparing tokens keeps this run from
    // disposing of a source that belongs to the other one.
    if (possessionAnimationCts && possessionAnimationCts->Token() == token) {
        possessionAnimationCts->Dispose();
        possessionAnimationCts.reset();
    }
}

// Returns null when no template is found. A locator places the effect itself; without one the
// effect is created at the aim's centre.
GameObject* KillerCharacterBody::PlayCatchEffect(const PossessionAim& aim) {
    auto effect = EffectTemplates::Find(GameSetting::Possession().CatchVfx());
    if (!effect) return nullptr;
    if (auto* locator = aim.Locator.get()) return locator->PlayOnCenter(effect.get());
    auto* instance = Platform::Core::Instantiate(effect.get());
    if (instance) instance->transform()->SetPositionAndRotation(aim.Center(), Quaternion::identity());
    return instance;
}

// The chain starts at the killer and is given the target's centre once, as it is at launch. A
// template without a ChainParticle is still shown, just not aimed.
GameObject* KillerCharacterBody::PlayBulletEffect(const PossessionAim& aim) {
    auto effect = EffectTemplates::Find(GameSetting::Possession().BulletVfx());
    if (!effect) return nullptr;
    auto* instance = Platform::Core::Instantiate(effect.get());
    if (!instance) return nullptr;
    instance->transform()->SetPositionAndRotation(transform()->position(), Quaternion::identity());
    if (auto* chain = instance->GetComponentInChildren<ChainParticle>(true)) chain->SetTarget(aim.Center());
    return instance;
}

// Two phases: the catch animation with its effect for CatchPeriod, then the possession animation
// with the chain while the killer dissolves towards the target. The effects are separate objects,
// so each way out has to destroy those created so far.
Task<> KillerCharacterBody::InternalPlayPossessionAnimation(PossessionAim aim, CancellationToken token) {
    const auto& settings = GameSetting::Possession();
    Ref<KillerCharacterBody> self(this);
    if (killerAnimationController) killerAnimationController->Catch();
    Ref<GameObject> catchEffect = PlayCatchEffect(aim);

    try {
        co_await Platform::Async::Delay(settings.CatchPeriod(), token);
    } catch (const OperationCanceledException&) {
        // Left alone, a looping catch effect would stay on the mob for good.
        KillerDestroyEffect(catchEffect);
        co_return;
    }
    // The killer is gone but its catch effect is not part of it, so it still has to be removed
    // here.
    if (!self) {
        KillerDestroyEffect(catchEffect);
        co_return;
    }

    if (killerAnimationController) killerAnimationController->Possession();
    Ref<GameObject> bulletEffect = PlayBulletEffect(aim);

    try {
        // The callback refers to aim, which lives in this coroutine's frame, so the timer must be
        // awaited here and not left running. Each tick also refreshes LastCenter, so if the target
        // vanishes the dissolve keeps drawing towards where it last was.
        auto dissolve = KillerLerpTimer(settings.PossessionPeriod(), token, [this, self, &aim](float t) {
            if (!self) return;
            aim.LastCenter = aim.Center();
            if (auto* material = CharacterBodyMaterial())
                material->SetDissolve(true, t, Inhale::_INHALE_NONE, aim.LastCenter, false, Vector3::zero(), Vector3::zero());
        });
        co_await dissolve;
    } catch (const OperationCanceledException&) {
    }
    // Reached after completion and cancellation alike. The dissolve stays as the last tick left
    // it; ResetPossessionAnimation is what brings the killer back.
    KillerDestroyEffect(catchEffect);
    // The chain has reached the mob or was broken off: nothing else ends it.
    KillerDestroyEffect(bulletEffect);
}

// Makes the killer reappear by running the dissolve backwards, whether or not a possession was
// still in progress.
Task<> KillerCharacterBody::ResetPossessionAnimation(CancellationToken cancellation) {
    CancelPossessionAnimation();
    resetPossessionAnimationCts =
        CancellationTokenSource::CreateLinkedTokenSource(std::vector<CancellationToken>{cancellation});
    const CancellationToken token = resetPossessionAnimationCts->Token();
    Ref<KillerCharacterBody> self(this);
    // Holds its own Ref, since the timer and the code after the wait may call it once the killer
    // is gone.
    const auto setDissolve = [this, self](bool enabled, float threshold) {
        if (!self) return;
        if (auto* material = CharacterBodyMaterial())
            material->SetDissolve(enabled, threshold, Inhale::_INHALE_NONE, Vector3::zero(), false, Vector3::zero(),
                                  Vector3::zero());
    };

    // Set fully dissolved before the timer's first tick, so a possession broken off half-way does
    // not show through for a moment. From here the threshold falls as 1 - t: at t = 0.25 it is
    // 0.75.
    setDissolve(true, 1.0f);
    if (auto* material = CharacterBodyMaterial()) {
        material->SetTransparency(1.0f);
        material->SetEmission(0.0f);
    }
    if (auto* sound = killerSoundPlayer.get()) sound->ReleasePossession();
    // Whatever ends the timer, the killer must not stay dissolved.
    std::exception_ptr failure;
    try {
        auto reappear = KillerLerpTimer(GameSetting::Possession().ReleasePossessionPeriod(), token,
                                        [setDissolve](float t) { setDissolve(true, 1.0f - t); });
        co_await reappear;
    } catch (const OperationCanceledException&) {
    } catch (...) {
        // Any other failure is kept until the dissolve is switched off and only then passed on to
        // the caller.
        failure = std::current_exception();
    }
    setDissolve(false, 0.0f);
    if (failure) std::rethrow_exception(failure);
    if (!self) co_return;
    // As with possession, only the run that still owns the stored source may clear it.
    if (resetPossessionAnimationCts && resetPossessionAnimationCts->Token() == token) {
        resetPossessionAnimationCts->Dispose();
        resetPossessionAnimationCts.reset();
    }
}

Task<> KillerCharacterBody::PlayKillerTransformationAnimation(CancellationToken cancellation) {
    // A local Ref, so the loop below touches no member and can go on after the body is destroyed.
    Ref<Platform::Timeline::PlayableDirector> timeline = transformationTimeline;
    if (!timeline) co_return;
    timeline->Play();
    try {
        while (auto* director = timeline.get()) {
            // Ends at the end of the timeline or on cancellation. The director is fetched anew
            // each frame, because it may be destroyed between frames.
            if (director->time() >= director->duration() || cancellation.IsCancellationRequested()) break;
            co_await Platform::Async::NextFrame(cancellation);
        }
    } catch (const OperationCanceledException&) {
    }
    // Stopped on both outcomes, so a cancelled transformation does not play on.
    if (auto* director = timeline.get()) director->Stop();
}

// Puts transparency and emission back to the values used when reappearing. Nothing is awaited, so
// the task has no waiting time of its own.
Task<> KillerCharacterBody::ResetKillerTransformationAnimation() {
    if (auto* material = CharacterBodyMaterial()) {
        material->SetTransparency(1.0f);
        material->SetEmission(0.0f);
    }
    co_return;
}

}  // namespace Orvik::Battle
