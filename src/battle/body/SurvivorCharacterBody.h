/*
 * Declares the survivor's body, which stands between the character logic and the survivor's
 * animation. Game states call it through the attacker, shooter, survivor and stun interfaces, and
 * it passes the work to SurvivorAnimationController or SurvivorTimeline. Its public fields are
 * settings that survive copying, while its private ones are built up anew by each instance.
 * Queries such as IsCurrentActionEnd and InExclusiveAction let those states wait for an animation
 * without knowing the controller.
 */
#pragma once
#include "platform/core/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/body/AimHoldTimer.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/body/IAttackerBody.h"
#include "src/battle/body/IShooterBody.h"
#include "src/battle/body/IStunBody.h"
#include "src/battle/body/ISurvivorBody.h"

namespace Orvik::Battle {

// Forward declarations are enough because the header only holds pointers and references to these
// types.
class SurvivorAnimationController;
class SurvivorTimeline;

// The walking body of survivors (and of the mimic survivor): melee and shots, light and heavy
// stagger, the medical and examine poses, an aim pose that drops 5 s after the last aim, the
// breath state and the four timeline animations.
class SurvivorCharacterBody : public AbstractRunnerCharacterBody,
                              public IAttackerBody,
                              public IShooterBody,
                              public ISurvivorBody,
                              public IStunBody {
public:

    // The three numbers are plain settings: the copy constructor carries them over, and the
    // getters below return them unchanged.
    float unlockSpeed = 1.0f;
    float unboxSpeed = 1.0f;
    float healTime = 3.0f;
    // Qualified with Battle:: because the member function SurvivorTimeline hides the class name
    // inside this class. BreathState below needs the same.
    Platform::Core::Ref<Battle::SurvivorTimeline> survivorTimeline;

    SurvivorCharacterBody();
    SurvivorCharacterBody(const SurvivorCharacterBody& other);
    ~SurvivorCharacterBody() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Battle::BreathState BreathState() const override;
    void Dying() override;
    void Skill() override;
    void Pose() override;
    bool ReadyToTriggerWeapon() const override;
    bool InExclusiveAction() const override;
    // True for a body without a controller, unlike the other animation queries, which are then
    // false.
    bool IsCurrentActionEnd() const override;
    void Move(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal, float heightLimit,
              float deltaTime) override;
    void MotionMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                    const MotionMovement& weaponMovement, float deltaTime) override;
    void SetVelocity(const Platform::Math::Vector3& velocity) override;
    void AttachWeapon(AbstractWeapon& weapon) override;
    void AttachMedicalKit() override;
    void Attach(Battle::CharacterBehaviour& character) override;
    void Recoil(const RecoilParameter& recoilParameter) override;
    bool Jumping() const override;

    void Melee(int paramChainIndex) override;
    void MeleeEnd() override;
    void Shot() override;
    Platform::Async::Task<> PlayMimicPossessionAnimation(Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<> PlayReleasePossessionAnimation(Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<> SetOffensive(bool value, Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<> PlayActiveSkillAnimation(Platform::Async::CancellationToken cancellation) override;
    void ApplyLightStagger(float duration) override;
    void Stun() override;
    void StunEnd() override;

    float UnlockSpeed() const { return unlockSpeed; }
    float UnboxSpeed() const { return unboxSpeed; }
    float HealTime() const { return healTime; }
    // Null when the body has no timeline; callers have to check.
    Battle::SurvivorTimeline* SurvivorTimeline() const;
    bool IsShootingOrMeleeing() const;
    bool IsMeleeing() const;
    void GetUp();
    void Lose();
    float AimingTimer() const { return aimingTimer.Value(); }
    // Null until SetOffensive(true) has made an effect, and null again as soon as stopping begins,
    // even though the old object lingers.
    Platform::Core::GameObject* PossessedBodyEffect() const { return possessedBodyEffect.get(); }

protected:
    // Both accessors give the base class the same controller under different interfaces. They
    // return null before Awake has run.
    IBasicActionAnimationController* BasicActionAnimationController() const override;
    IRunnerAnimationController* RunnerAnimationController() const override;

    void Awake() override;
    void Update() override;

private:
    void StopPossessedBodyEffect();
    bool IsShooting() const;

    // Shared by Shot, which holds the aim, and the skill methods, which drop it; Update counts it
    // down.
    AimHoldTimer aimingTimer;
    // The base class's controller under its concrete type, found in Awake. It is not owned here
    // and may stay null.
    Battle::SurvivorAnimationController* survivorAnimationController = nullptr;
    Platform::Core::Ref<Platform::Core::GameObject> possessedBodyEffect;
    // Each body says once that it has no controller; a copy starts unsaid.
    mutable bool missingControllerLogged = false;
};

}  // namespace Orvik::Battle
