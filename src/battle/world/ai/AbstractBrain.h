#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/behaviortree/SharedVariable.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/ai/BrainVirtualInput.h"
#include "src/battle/world/ai/Mood.h"
#include "src/battle/world/ai/MoodScore.h"
#include "src/utils/IntervalTask.h"
#include "src/utils/TaskQueue.h"

namespace Platform::BehaviorTree {
class BehaviorManager;
class TreeComponent;
}  // namespace Platform::BehaviorTree

namespace Platform::Core {
class Transform;
}

namespace Orvik::Sound {
class ITensionReceiver;
}

namespace Orvik::Battle {

class AbstractCharacterBody;
class CharacterBehaviour;
class InGameCharacterInput;

// The AI that drives a character without a player: its tree decides, and it turns the decisions
// into its own copy of the character's input record, handed over at each character update as if
// a controller had produced it. Brains exist on every peer but think only on the host.
class AbstractBrain : public Platform::Core::Behaviour {
public:
    static constexpr float NavigationCancellationThreshold = 5.0f;

    ~AbstractBrain() override;

    // ---- authored on the brain asset ----------------------------------------------------------
    Battle::Mood mood;
    MoodScore moodOnAttackedScore;
    MoodScore moodOnTargetNotFoundScore;
    MoodScore moodOnTargetFoundScore;
    float alertRange = 30.0f;
    float searchIntervalSeconds = 0.5f;

    // ---- the character's side -----------------------------------------------------------------
    // Binds the brain to the character (once, right after the brain object is made).
    virtual void Attach(CharacterBehaviour* character);
    CharacterBehaviour* Character() const;
    AbstractCharacterBody* Body() const;
    bool Attached() const;

    // Thinking is the tree component being enabled (a brain without a tree keeps its own flag).
    bool Thinking() const;
    // Queue the start or the stop of thinking; one job per fixed step, at most two waiting.
    void StartThinking();
    void StopThinking();
    // Completes when the brain's queue is empty.
    Platform::Async::Task<> WaitForQueueCompleted();

    // Set on every peer by the host's broadcast; never directly by the search.
    void SetApproachingCandidate(CharacterBehaviour* candidate);

    // ---- used by the tree's tasks ---------------------------------------------------------------
    const Battle::Mood& Mood() const { return mood; }
    const std::unordered_set<CharacterBehaviour*>& VisibleTargets() const { return visibleTargets_; }
    Platform::Math::Vector3 Position() const;
    bool IsNavigating() const { return isNavigating_; }
    bool IsAttacking() const;
    bool HasApproachingTarget() const;
    bool HasApproachingCandidate() const;
    // The navigation agent's remaining distance while it is enabled, else the straight distance
    // to the move target.
    float RemainingDistance() const;

    CharacterBehaviour* ApproachingCandidate() const;
    CharacterBehaviour* ApproachingTarget() const;
    void SetApproachingTarget(CharacterBehaviour* target);
    void GiveUpApproaching() { SetApproachingTarget(nullptr); }
    Platform::Core::Transform* FollowTarget() const;
    void SetFollowTarget(Platform::Core::Transform* target);
    Platform::Math::Vector3 PostPosition;
    bool IsAttackTriggering = false;
    InGameCharacterInput* CurrentInput() const { return currentInput_.get(); }
    Battle::BrainVirtualInput* BrainVirtualInput() const { return virtualInput_.get(); }

    // Asks for a search; runs at most once per searchIntervalSeconds (later asks are dropped).
    void Search(std::span<const InGameCharacterRole> targetRoles);
    void Approach(CharacterBehaviour* target, float approachingDist);
    void SetMoveTarget(float approachingDist, const Platform::Math::Vector3& targetPos);
    void ClearMoveTarget() { hasMoveTarget_ = false; }
    bool HasMoveTarget() const { return hasMoveTarget_; }
    const Platform::Math::Vector3& MoveTargetPos() const { return moveTargetPos_; }
    float CurrentApproachingDist() const { return currentApproachingDist_; }
    void StartNavigation();
    void StopNavigation();
    // The nearest navigation-mesh point within `maxDistance` under the body's query filter.
    std::optional<Platform::Math::Vector3> FindNearestNavmeshPoint(const Platform::Math::Vector3& p, float maxDistance) const;
    // The same within 100 units, or `p` itself when there is none.
    Platform::Math::Vector3 SampleNearestNavmeshPoint(const Platform::Math::Vector3& p) const;

    virtual void MoveByController(float approachingDist, const Platform::Math::Vector3& targetPos, bool aiming) = 0;
    virtual void LookAt(const Platform::Math::Vector3& targetPos) = 0;
    virtual bool CanAttack() const = 0;
    virtual void Attack(float duration) = 0;

    Platform::BehaviorTree::TreeComponent* BehaviorTree() const;

protected:
    AbstractBrain();
    AbstractBrain(const AbstractBrain& other);
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The brain's life: ends with its destruction (flows it starts are bound to it).
    Platform::Async::CancellationToken Lifetime() const;

private:
    void UpdateMood(float elapsed);
    void UpdateBehaviorTree(float elapsed);
    void UpdateCharacter(float elapsed);
    void SearchInternal(const std::vector<InGameCharacterRole>& roles);
    void NavigationStep();
    void FinishRecovery();
    void ApplyLogicLod();
    // Writes a shared variable of the tree when the tree declares it.
    void WriteVariable(std::string_view name, Platform::BehaviorTree::VariableValue value);
    void SetTension(float value);

    Platform::Core::Ref<CharacterBehaviour> characterBehaviour_;
    Platform::Core::Ref<CharacterBehaviour> approachingCandidate_;
    Platform::Core::Ref<CharacterBehaviour> approachingTarget_;
    Platform::Core::Ref<Platform::Core::Transform> followTarget_;
    std::unordered_set<CharacterBehaviour*> visibleTargets_;
    std::unique_ptr<InGameCharacterInput> currentInput_;
    std::unique_ptr<Battle::BrainVirtualInput> virtualInput_;
    // Each receiver with its component, so a destroyed one is skipped.
    std::vector<std::pair<Platform::Core::Ref<Platform::Core::Component>, Sound::ITensionReceiver*>> tensionReceivers_;
    Platform::BehaviorTree::BehaviorManager* behaviorManager_ = nullptr;

    bool isNavigating_ = false;
    bool hasMoveTarget_ = false;
    Platform::Math::Vector3 moveTargetPos_;
    bool isNavigationRecovering_ = false;
    Platform::Math::Vector3 navigationRecoveringTargetPos_;
    Platform::Math::Vector3 navigationRecoveringTargetDir_;
    float navigationRecoveringStartedAt_ = 0.0f;
    float currentApproachingDist_ = 0.0f;
    Platform::Math::Vector3 lastApproachingTargetPos_;
    float approachingTargetVisibleAt_ = 0.0f;
    float noPathTimer_ = 0.0f;
    bool thinkingWithoutTree_ = false;

    Platform::Reactive::Subject<std::vector<InGameCharacterRole>> onSearch_;
    float lastSearchAt_ = -1.0e9f;
    std::unique_ptr<TaskQueue> taskQueue_;
    IntervalTask intervalTask_;
    std::shared_ptr<IntervalTask::TaskObject> updateBehaviorTreeTask_;
    std::shared_ptr<IntervalTask::TaskObject> updateCharacterTask_;
    Platform::Reactive::CompositeDisposable subscriptions_;
    Platform::Async::CancellationTokenSource lifetime_;
};

}  // namespace Orvik::Battle
