/*
 * Connects a survivor's game events to its animation controller, timelines and possession effect.
 * Awake finds the controller and wires the aim timer, Attach subscribes to the character's events,
 * and the remaining methods mostly forward a request to the controller. The controller may be
 * missing, so requests then do nothing and queries give a fixed answer. Aiming is shared state
 * between the controller's aim IK and aimingTimer, and the skill methods clear both before they
 * play. The timeline animations are tasks that end at once when the body has no timeline.
 */
#include "src/battle/body/SurvivorCharacterBody.h"
#include <algorithm>
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/math/Quaternion.h"
#include "src/battle/body/EffectRepository.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/body/SurvivorTimeline.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/MedicalKit.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::GameObject;

namespace {

// Seconds between stopping the effect's particles and destroying its object, so that the object is
// still there while the last particles play out.
constexpr float PossessedBodyEffectLinger = 3.0f;

// Stagger seconds for a loss of `percent` of max hit points: the entry of the highest threshold
// that the loss reaches, 0 below every threshold.
float StaggerDurationFor(float percent) {
    const auto& table = GameSetting::StaggerThresholdAndDurations();
    // Walks from the back, so the first hit is the highest threshold only while the table is in
    // ascending order. With thresholds of 10 and 30, say, a loss of 20 percent passes over 30 and
    // returns the duration for 10.
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        if (static_cast<float>(it->first) <= percent) return it->second;
    return 0.0f;
}

}  // namespace

SurvivorCharacterBody::SurvivorCharacterBody() = default;

// Carries over the settings alone. The controller pointer, aim timer, possession effect and
// warning flag start fresh, so a copy never shares the running state of its source. The timeline
// still refers to the source's one until RemapReferences runs.
SurvivorCharacterBody::SurvivorCharacterBody(const SurvivorCharacterBody& other)
    : AbstractRunnerCharacterBody(other),
      unlockSpeed(other.unlockSpeed),
      unboxSpeed(other.unboxSpeed),
      healTime(other.healTime),
      survivorTimeline(other.survivorTimeline) {}

SurvivorCharacterBody::~SurvivorCharacterBody() = default;

// Second step of cloning: swaps the copied timeline reference for what the clone map gives for it,
// after the base class has remapped its own.
void SurvivorCharacterBody::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractRunnerCharacterBody::RemapReferences(map);
    survivorTimeline = map.Map(survivorTimeline.get());
}

SurvivorTimeline* SurvivorCharacterBody::SurvivorTimeline() const { return survivorTimeline.get(); }

void SurvivorCharacterBody::Awake() {
    // The asset's placeholder weapon goes before anything can hold on to it.
    if (auto* root = weaponRoot.get()) {
        // Counts down so that a child leaving the list can't shift the indexes still to be
        // visited.
        for (int i = root->childCount() - 1; i >= 0; --i) {
            auto* child = root->GetChild(i);
            if (child->gameObject()->name() == "w_main1") Platform::Core::Object::Destroy(child->gameObject());
        }
    }
    AbstractRunnerCharacterBody::Awake();
    // Read after the base Awake, which has to run first. The cast gives null for a missing
    // controller or one of another type, and the null checks throughout this class rest on that.
    survivorAnimationController = dynamic_cast<SurvivorAnimationController*>(characterAnimationController);
    // The callback reads the member each time it is called instead of keeping the pointer's
    // present value.
    aimingTimer.Wire(Subscriptions(), OnFocus(), [this]() -> ICharacterAnimationController* { return survivorAnimationController; });
}

void SurvivorCharacterBody::Update() {
    AbstractRunnerCharacterBody::Update();
    // Counts down after the base update, once per frame, in the frame's own seconds.
    aimingTimer.CountDown(Platform::Core::Time::deltaTime());
}

// Every handler goes into Subscriptions() and captures this, so the subscriptions must not outlive
// the body.
void SurvivorCharacterBody::Attach(Battle::CharacterBehaviour& character) {
    AbstractRunnerCharacterBody::Attach(character);
    auto* self = &character;
    // The medical pose is for reviving: it starts only when the target is dead or dying, and a
    // null target is ignored.
    Subscriptions().Add(character.OnStartHealing().Subscribe([this](Battle::CharacterBehaviour* target) {
        if (survivorAnimationController && target && target->IsDeadOrDying()) survivorAnimationController->MedicalStart();
    }));
    // Looser than the start: any target but the character itself ends the pose, null included.
    // MedicalEnd can therefore arrive with no MedicalStart before it, for instance after healing a
    // teammate who was still standing.
    Subscriptions().Add(character.OnEndHealing().Subscribe([this, self](Battle::CharacterBehaviour* target) {
        if (survivorAnimationController && target != self) survivorAnimationController->MedicalEnd();
    }));
    Subscriptions().Add(character.OnStartUnlocking().Subscribe([this](auto*) {
        if (survivorAnimationController) survivorAnimationController->ExamineStart();
    }));
    Subscriptions().Add(character.OnEndUnlocking().Subscribe([this](auto*) {
        if (survivorAnimationController) survivorAnimationController->ExamineEnd();
    }));
    Subscriptions().Add(character.OnLostActualHp().Subscribe([this, self](std::int32_t amount) {
        // Guards the division below. A loss of 30 out of 120 hit points gives 25 percent, which
        // then selects the stagger duration.
        if (self->MaxHp() <= 0) return;
        float percent = static_cast<float>(amount) / static_cast<float>(self->MaxHp()) * 100.0f;
        float duration = StaggerDurationFor(percent);
        if (duration > 0.0f) ApplyLightStagger(duration);
    }));
    // Full cramp weight while the player has no control, a tenth of it while control is enabled.
    Subscriptions().Add(character.OnControlEnabledChanged().Subscribe([this](bool enabled) {
        if (survivorAnimationController) survivorAnimationController->SetIKCrampWeight(enabled ? 0.1f : 1.0f);
    }));
}

IBasicActionAnimationController* SurvivorCharacterBody::BasicActionAnimationController() const {
    return survivorAnimationController;
}

IRunnerAnimationController* SurvivorCharacterBody::RunnerAnimationController() const { return survivorAnimationController; }

// The order decides: dying wins over low hit points, and both win over the breath flag of the
// current action. Without a controller the answer is None, even for a dying character.
BreathState SurvivorCharacterBody::BreathState() const {
    if (!characterAnimationController) return Battle::BreathState::None;
    if (CharacterBehaviour && CharacterBehaviour->IsDying()) return Battle::BreathState::Dying;
    if (CharacterBehaviour && CharacterBehaviour->IsLowHp()) return Battle::BreathState::UnWell;
    return characterAnimationController->IsBreathEnabled() ? Battle::BreathState::Normal : Battle::BreathState::None;
}

void SurvivorCharacterBody::Dying() {
    if (survivorAnimationController) survivorAnimationController->Dying();
}

// Aim IK and the hold timer go first, so the skill doesn't begin in an aim pose and a leftover
// hold doesn't carry on through it.
void SurvivorCharacterBody::Skill() {
    if (!survivorAnimationController) return;
    survivorAnimationController->DisableAimIK();
    aimingTimer.Drop();
    survivorAnimationController->Skill();
}

void SurvivorCharacterBody::Pose() {
    if (survivorAnimationController) survivorAnimationController->Pose();
}

void SurvivorCharacterBody::Lose() {
    if (survivorAnimationController) survivorAnimationController->Lose();
}

void SurvivorCharacterBody::GetUp() {
    if (!survivorAnimationController) return;
    // The crawl held below the get-up would start again the moment the get-up ends, before the
    // default state sees it end, and the revived survivor would wait for it for good: getting up
    // drops what was held, as going down does.
    survivorAnimationController->ClearPriority();
    survivorAnimationController->GetUp();
}

// False without a controller, so such a body never fires. Compare IsCurrentActionEnd, which
// answers true in that case to keep waiting states moving.
bool SurvivorCharacterBody::ReadyToTriggerWeapon() const {
    return survivorAnimationController && survivorAnimationController->IsReadyToAction();
}

bool SurvivorCharacterBody::InExclusiveAction() const {
    return survivorAnimationController && survivorAnimationController->IsExclusiveAction();
}

bool SurvivorCharacterBody::IsCurrentActionEnd() const {
    if (survivorAnimationController) return survivorAnimationController->IsCurrentActionEnd();
    // Without a controller no action plays; the dying and default states wait on this and would
    // freeze the character for good.
    if (!missingControllerLogged) {
        // The flag is mutable because this query is const. It limits the warning to once per body,
        // as states may ask again and again.
        missingControllerLogged = true;
        Platform::Core::Debug::LogWarning("A survivor body without an animation controller ends every action at once",
                                          this);
    }
    return true;
}

bool SurvivorCharacterBody::IsShooting() const {
    return survivorAnimationController && survivorAnimationController->IsShooting();
}

bool SurvivorCharacterBody::IsMeleeing() const {
    return survivorAnimationController && survivorAnimationController->IsMeleeing();
}

bool SurvivorCharacterBody::IsShootingOrMeleeing() const { return IsShooting() || IsMeleeing(); }

// Either source is enough, so the survivor counts as jumping until both the animation and the jump
// ability are done.
bool SurvivorCharacterBody::Jumping() const {
    return (survivorAnimationController && survivorAnimationController->IsJumping()) || jumpAbility.Jumping;
}

void SurvivorCharacterBody::Move(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                                 float heightLimit, float deltaTime) {
    if (IsShooting()) return;  // a survivor stands still for its shot
    AbstractRunnerCharacterBody::Move(input, groundNormal, heightLimit, deltaTime);
}

// Weapon-driven movement is held back during a shot as well; otherwise it would get past the check
// in Move.
void SurvivorCharacterBody::MotionMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                                       const MotionMovement& weaponMovement, float deltaTime) {
    if (IsShooting()) return;
    AbstractRunnerCharacterBody::MotionMove(input, groundNormal, weaponMovement, deltaTime);
}

// The full velocity is stored even without a controller. The animation gets the ground speed only:
// a velocity of (3, -5, 4) is passed on as 5, so falling doesn't speed up the walk.
void SurvivorCharacterBody::SetVelocity(const Platform::Math::Vector3& velocity) {
    Velocity = velocity;
    if (survivorAnimationController) {
        Platform::Math::Vector3 horizontal{velocity.x, 0.0f, velocity.z};
        survivorAnimationController->UpdateHorizontalVelocity(horizontal.magnitude());
    }
}

void SurvivorCharacterBody::AttachWeapon(AbstractWeapon& weapon) {
    if (!survivorAnimationController) return;
    // A weapon without its own camera can't be aimed, so aim IK is turned off before its animation
    // set comes in.
    if (!weapon.HasWeaponCamera()) DisableAimIK();
    survivorAnimationController->SwitchAnimationController(weapon.survivorMotionType);
}

// The kit is never aimed, so aim IK goes off without a condition, before the switch.
void SurvivorCharacterBody::AttachMedicalKit() {
    if (!survivorAnimationController) return;
    DisableAimIK();
    survivorAnimationController->SwitchAnimationController(SurvivorMotionType::MedicalKit);
}

// Required by the base interface; this body does nothing with the recoil parameter.
void SurvivorCharacterBody::Recoil(const RecoilParameter&) {}

void SurvivorCharacterBody::Melee(int paramChainIndex) {
    if (survivorAnimationController) survivorAnimationController->Melee(paramChainIndex);
}

void SurvivorCharacterBody::MeleeEnd() {
    if (survivorAnimationController) survivorAnimationController->MeleeEnd();
}

void SurvivorCharacterBody::Shot() {
    if (!survivorAnimationController) return;
    // Renews the aim hold before the shot starts.
    aimingTimer.Hold();
    survivorAnimationController->Shot();
}

// Reached from the hit point handler in Attach as well as from outside; the handler's zero filter
// doesn't cover outside callers.
void SurvivorCharacterBody::ApplyLightStagger(float duration) {
    if (survivorAnimationController) survivorAnimationController->PlayLightStagger(duration);
}

void SurvivorCharacterBody::Stun() {
    if (survivorAnimationController) survivorAnimationController->HeavyStaggerStart();
}

void SurvivorCharacterBody::StunEnd() {
    if (survivorAnimationController) survivorAnimationController->HeavyStaggerEnd();
}

// The token is taken by value because a coroutine can outlive its caller's arguments.
Task<> SurvivorCharacterBody::PlayMimicPossessionAnimation(CancellationToken cancellation) {
    auto* timeline = survivorTimeline.get();
    if (!timeline) co_return;
    co_await timeline->PlayMimicPossession(cancellation);
}

Task<> SurvivorCharacterBody::PlayReleasePossessionAnimation(CancellationToken cancellation) {
    auto* timeline = survivorTimeline.get();
    if (!timeline) co_return;
    // Stops the effect before the wait, so it dies away while the release plays and not after it.
    StopPossessedBodyEffect();
    co_await timeline->PlayReleasePossession(cancellation);
}

// Turning it off only stops the effect and plays no timeline. Turning it on creates the effect if
// there is none, so repeated calls with true don't stack effects, though each one plays the
// timeline again.
Task<> SurvivorCharacterBody::SetOffensive(bool value, CancellationToken cancellation) {
    if (!value) {
        StopPossessedBodyEffect();
        co_return;
    }
    if (!possessedBodyEffect) {
        auto* repository = EffectRepository::Instance();
        // A missing repository or template skips the effect only; the timeline below still plays.
        if (auto* effectTemplate = repository ? repository->PossessedBodyEffectTemplate() : nullptr)
        {
            auto* effect = Platform::Core::Instantiate(effectTemplate, transform());
            // The effect is a child of the body and follows it, but it starts upright in world
            // space whatever way the body faces.
            effect->transform()->SetPositionAndRotation(transform()->position(), Platform::Math::Quaternion::identity());
            possessedBodyEffect = effect;
        }
    }
    // Without a timeline there is nothing to wait for: the state that asked goes on at once.
    auto* timeline = survivorTimeline.get();
    if (!timeline) co_return;
    co_await timeline->PlayOffensive(cancellation);
}

// Drops the aim as Skill does, even when there is no timeline to play.
Task<> SurvivorCharacterBody::PlayActiveSkillAnimation(CancellationToken cancellation) {
    if (survivorAnimationController) survivorAnimationController->DisableAimIK();
    aimingTimer.Drop();
    auto* timeline = survivorTimeline.get();
    if (!timeline) co_return;
    co_await timeline->PlayActiveSkill(cancellation);
}

void SurvivorCharacterBody::StopPossessedBodyEffect() {
    auto* effect = possessedBodyEffect.get();
    // Cleared before the old effect is gone, so SetOffensive(true) during the linger time makes a
    // new effect instead of keeping one about to be destroyed. A second call finds null and
    // returns.
    possessedBodyEffect.reset();
    if (!effect) return;
    for (auto* particles : effect->GetComponentsInChildren<Platform::Effects::ParticleSystem>(true)) particles->Stop();
    Platform::Core::Object::Destroy(effect, PossessedBodyEffectLinger);
}

}  // namespace Orvik::Battle
