/*
 * Declares a flying body that a caller can drive through three separate interfaces besides the
 * floater base it extends. Melee and stun start with a plain call and are closed by a matching End
 * call, while the three timeline animations return tasks and take a cancellation token, so a
 * caller awaits them and can break them off. The two weapon and action answers are read straight
 * from public flags. The animation controller is kept as a private raw pointer that starts null.
 */
#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/battle/body/AbstractFloaterCharacterBody.h"
#include "src/battle/body/IAttackerBody.h"
#include "src/battle/body/IImmortalKillerBody.h"
#include "src/battle/body/IStunBody.h"

namespace Platform::Timeline {
// Only named inside Ref here, so a forward declaration keeps the timeline headers out of whatever
// includes this one.
class PlayableDirector;
}

namespace Orvik::Battle {

class ImmortalKillerCharacterAnimationController;

// The immortal killer's flying body: melee and stun, turning along its attack motions, and the
// transformation, release and active-skill timelines.
class ImmortalKillerCharacterBody : public AbstractFloaterCharacterBody,
                                    public IImmortalKillerBody,
                                    public IAttackerBody,
                                    public IStunBody {
public:
    // Set on the body asset.
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> transformationTimeline;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> releaseTransformationTimeline;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> activeSkillTimeline;

private:
    // Null until the body is given a controller of this kind, so code that reads it has to allow
    // for null.
    ImmortalKillerCharacterAnimationController* immortalKillerAnimationController = nullptr;

public:
    // Only the asset sets these.
    bool readyToTriggerWeapon = false;
    bool inExclusiveAction = false;

    ImmortalKillerCharacterBody();
    ImmortalKillerCharacterBody(const ImmortalKillerCharacterBody& other);
    ~ImmortalKillerCharacterBody() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Dying() override;
    void Pose() override;
    // Reads the stored flag and asks no controller, so the answer does not follow the animation
    // being played; the same goes for InExclusiveAction.
    bool ReadyToTriggerWeapon() const override { return readyToTriggerWeapon; }
    bool InExclusiveAction() const override { return inExclusiveAction; }
    bool IsCurrentActionEnd() const override;
    void UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent& agent, float deltaTime) override;
    void MotionMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                    const MotionMovement& weaponMovement, float deltaTime) override;
    void SetVelocity(const Platform::Math::Vector3& velocity) override;
    void AttachWeapon(AbstractWeapon& weapon) override;
    void AttachMedicalKit() override;
    void Attach(Battle::CharacterBehaviour& character) override;

    // ---- IImmortalKillerBody, IAttackerBody, IStunBody ----
    Platform::Async::Task<> PlayImmortalKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<> PlayImmortalKillerReleaseAnimation(Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<> PlayActiveSkillAnimation(Platform::Async::CancellationToken cancellation) override;
    // Opens an attack that MeleeEnd closes; Stun and StunEnd form the same kind of pair.
    void Melee(int paramChainIndex) override;
    void MeleeEnd() override;
    void Stun() override;
    void StunEnd() override;

    // Stops the release timeline, which otherwise stays as its wrap mode leaves it.
    void ResetImmortalKillerReleaseAnimation();
    void Psychology();
    // Seconds of the transformation timeline; 0 without one.
    float TransformationTime() const;
    // Hands out the raw pointer as it stands, null included; the caller must test it and must not
    // delete it.
    ImmortalKillerCharacterAnimationController* ImmortalKillerAnimationController() const {
        return immortalKillerAnimationController;
    }

protected:
    IBasicActionAnimationController* BasicActionAnimationController() const override;

    void Awake() override;
};

}  // namespace Orvik::Battle
