/*
 * Declares the killer's body with its asset settings, its task-based sequences and the state they
 * share. The public possession overloads differ only in how they describe the target; both turn it
 * into a PossessionAim and go through one private start method. Two optional cancellation sources
 * record which sequence is active, and since either start cancels both, they are not meant to be
 * filled together. Animation and sound are fed from reactive streams connected in Awake and
 * Attach.
 */
#pragma once
#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/body/AbstractFloaterCharacterBody.h"
#include "src/battle/body/IKillerBody.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/character/SensingSkill.h"

namespace Platform::Timeline {
class PlayableDirector;
}
namespace Platform::Core {
class GameObject;
}
namespace Orvik::Sound {
class KillerSoundPlayer;
}

namespace Orvik::Battle {

class KillerCharacterAnimationController;

// The killer's flying body: floating events become killer animation, the movement sound follows
// how fast it flies, and the states play its possession, release and transformation through it.
class KillerCharacterBody : public AbstractFloaterCharacterBody, public IKillerBody {
public:
    // Set on the body asset.
    Battle::SensingSkill sensingSkill;
    float copyMimicInterval = 15.0f;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> transformationTimeline;
    Platform::Core::Ref<Sound::KillerSoundPlayer> killerSoundPlayer;

    KillerCharacterBody();
    // Carries over the asset settings, not the running state, so a clone starts with no sequence
    // in progress.
    KillerCharacterBody(const KillerCharacterBody& other);
    ~KillerCharacterBody() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Dying() override;
    void Skill() override;
    void Pose() override;
    // Constant answers: this body never holds back a weapon and never reports an exclusive action,
    // whatever animation is playing.
    bool ReadyToTriggerWeapon() const override { return true; }
    bool InExclusiveAction() const override { return false; }
    bool IsCurrentActionEnd() const override;
    void UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent& agent, float deltaTime) override;
    void MotionMove(const InGameCharacterInput& input, const Platform::Math::Vector3& groundNormal,
                    const MotionMovement& weaponMovement, float deltaTime) override;
    void SetVelocity(const Platform::Math::Vector3& velocity) override;
    void AttachWeapon(AbstractWeapon& weapon) override;
    void AttachMedicalKit() override;
    void Attach(Battle::CharacterBehaviour& character) override;

    // ---- IKillerBody ----
    Platform::Async::Task<> PlayPossessionAnimation(VisualEffectLocator* vfxLocator,
                                                    Platform::Async::CancellationToken cancellation) override;
    // Also cancels a possession in progress, so the two need not be ended separately.
    Platform::Async::Task<> ResetPossessionAnimation(Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<> PlayKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<> ResetKillerTransformationAnimation() override;
    Platform::Async::Task<> PlayPossessionAnimation(AbstractCharacterBody& targetBody,
                                                    Platform::Async::CancellationToken cancellation) override;

    // Returns the body's own settings by reference, so a change made through it lasts and affects
    // this body alone.
    Battle::SensingSkill& SensingSkill() { return sensingSkill; }
    float CopyMimicInterval() const { return copyMimicInterval; }
    bool IsMoving() const { return isMoving.Value(); }
    KillerCharacterAnimationController* KillerAnimationController() const { return killerAnimationController; }
    // A possession or a release sequence is running.
    bool IsPossessionAnimationRunning() const { return possessionAnimationCts.has_value(); }
    bool IsResetPossessionAnimationRunning() const { return resetPossessionAnimationCts.has_value(); }

protected:
    IBasicActionAnimationController* BasicActionAnimationController() const override;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Where the possession aims: a locator, or a bare body when the target has none.
    struct PossessionAim {
        // Held as Refs because the sequence spans many frames and the target can be destroyed in
        // between; a raw pointer could not tell.
        Platform::Core::Ref<VisualEffectLocator> Locator;
        Platform::Core::Ref<Platform::Core::Transform> Body;
        // Where the target was last seen, should it go during the sequence.
        Platform::Math::Vector3 LastCenter;
        // Returns the locator's centre, else the body's position, else LastCenter. It does not
        // update LastCenter; the sequence does that.
        Platform::Math::Vector3 Center() const;
    };

    void CancelPossessionAnimation();
    // Owns the cancellation source around one run of InternalPlayPossessionAnimation, which should
    // therefore not be started directly.
    Platform::Async::Task<> StartPossessionAnimation(PossessionAim aim, Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> InternalPlayPossessionAnimation(PossessionAim aim, Platform::Async::CancellationToken token);
    // Both effect methods return null when there is nothing to show. The caller takes charge of
    // destroying the result.
    Platform::Core::GameObject* PlayCatchEffect(const PossessionAim& aim);
    Platform::Core::GameObject* PlayBulletEffect(const PossessionAim& aim);

    // Presence means running: the source is stored at the start and removed on completion or
    // cancellation. Code that ends a run must clear it, or the running checks above stay true.
    std::optional<Platform::Async::CancellationTokenSource> possessionAnimationCts;
    std::optional<Platform::Async::CancellationTokenSource> resetPossessionAnimationCts;
    // Set in Awake by a cast and left null if the body's controller is of another kind.
    KillerCharacterAnimationController* killerAnimationController = nullptr;
    // Written in each Update from the moving rate; subscribers start and end the move sound from
    // it.
    Platform::Reactive::ReactiveProperty<bool> isMoving{false};
    // Lets Awake connect the contextual animation without knowing the character, which feeds this
    // subject from Attach on.
    Platform::Reactive::Subject<Platform::Reactive::Unit> onContextual;
};

}  // namespace Orvik::Battle
