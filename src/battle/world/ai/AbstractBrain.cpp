/*
 * Runs a character's AI as a set of timed jobs inside the fixed step. One job moves the mood, one
 * ticks the behaviour tree, and one turns the current move target or path into input and hands it
 * to the character. The tree's decisions arrive through Search, Approach, SetMoveTarget and
 * StartNavigation, which mostly store state that the character job reads on a later run. Starting
 * and stopping go through a task queue, so Thinking() changes when the queued job runs, not at the
 * call. Attach must come before the jobs have anything to do.
 */
#include "src/battle/world/ai/AbstractBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/behaviortree/BehaviorManager.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/sound/ITensionReceiver.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::ObjectValue;
using Platform::BehaviorTree::TreeComponent;
using Platform::BehaviorTree::VariableValue;
using Platform::Core::Time;
using Platform::Math::Vector3;

namespace {

constexpr float kMoodUpdateInterval = 0.1f;
constexpr float kDefaultUpdateInterval = 0.1f;
constexpr float kLostTargetSeconds = 5.0f;
constexpr float kNoPathSeconds = 1.0f;
constexpr float kNavmeshSampleDistance = 100.0f;
constexpr float kArrivedDistance = 0.1f;
// This one is compared with a squared length, so arrival here means within about 0.32 units, not
// 0.1.
constexpr float kRecoveryArrivedSqrDistance = 0.1f;
// A character blocked on its way back to the mesh would otherwise walk into the obstacle for ever.
constexpr float kRecoveryTimeout = 2.0f;

struct LodIntervals {
    float tree;
    float character;
};
// Runs happen inside fixed steps, on float game time: without a little slack an interval of whole
// steps would now and then round up to one step more.
constexpr float kIntervalSlack = 1.0e-3f;

// Indexed by the character's LogicLod: the higher the level, the rarer the tree ticks and the
// character updates.
constexpr LodIntervals kLodIntervals[] = {{0.05f, 0.02f}, {0.1f, 0.05f}, {0.2f, 0.1f}, {0.5f, 0.125f}, {1.0f, 0.125f}};

// Drops the height, so that directions can be compared on the ground plane.
Vector3 Horizontal(Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

AbstractBrain::AbstractBrain() : taskQueue_(std::make_unique<TaskQueue>(2, 1)) {}

// Takes over the authored values alone. The character, targets, path state and subscriptions start
// empty, and the copy gets a task queue of its own because queued jobs capture the brain that made
// them.
AbstractBrain::AbstractBrain(const AbstractBrain& other)
    : Behaviour(other),
      mood(other.mood),
      moodOnAttackedScore(other.moodOnAttackedScore),
      moodOnTargetNotFoundScore(other.moodOnTargetNotFoundScore),
      moodOnTargetFoundScore(other.moodOnTargetFoundScore),
      alertRange(other.alertRange),
      searchIntervalSeconds(other.searchIntervalSeconds),
      taskQueue_(std::make_unique<TaskQueue>(2, 1)) {}

// Repeats the cleanup of OnDestroy. The subscriptions and queued jobs hold a raw pointer to this
// brain, so they have to end before its members go.
AbstractBrain::~AbstractBrain() {
    lifetime_.Cancel();
    subscriptions_.Dispose();
    if (taskQueue_) taskQueue_->Dispose();
}

Platform::Async::CancellationToken AbstractBrain::Lifetime() const { return lifetime_.Token(); }

// ---- wake and steps ---------------------------------------------------------------------------

void AbstractBrain::Awake() {
    behaviorManager_ = Platform::BehaviorTree::BehaviorManager::Find();
    // A brain is stopped until it is started; its tree must not run before.
    if (auto* tree = BehaviorTree(); tree && tree->enabled()) tree->SetEnabled(false);

    subscriptions_.Add(onSearch_.Subscribe([this](const std::vector<InGameCharacterRole>& roles) {
        // Only the first request of each window passes; later ones are dropped, not delayed.
        const float now = Time::time();
        // With a window of 0.5 s, requests at 10.0, 10.3 and 10.6 run the first and the third.
        // lastSearchAt_ starts far in the past, so the very first request passes.
        if (now - lastSearchAt_ < searchIntervalSeconds) return;
        lastSearchAt_ = now;
        SearchInternal(roles);
    }));

    auto start = [](const std::shared_ptr<IntervalTask::TaskObject>& task) {
        // Due at the next step; its first elapsed time counts from now, not from the engine's start.
        task->Timer.StartAt = Time::time();
        task->Timer.Period = 0.0f;
    };
    start(intervalTask_.AddTask([this](float elapsed) { UpdateMood(elapsed); }, kMoodUpdateInterval - kIntervalSlack));
    updateBehaviorTreeTask_ = intervalTask_.AddTask([this](float elapsed) { UpdateBehaviorTree(elapsed); }, kDefaultUpdateInterval - kIntervalSlack);
    start(updateBehaviorTreeTask_);
    updateCharacterTask_ = intervalTask_.AddTask([this](float elapsed) { UpdateCharacter(elapsed); }, kDefaultUpdateInterval - kIntervalSlack);
    start(updateCharacterTask_);
}

void AbstractBrain::FixedUpdate() {
    // A tree switched off directly (not through StopThinking) ends the brain's own path too.
    if (isNavigating_ && !Thinking()) StopNavigation();
    // The interval jobs come before the queue, so a start taken from the queue in this step gets
    // its first tree tick in a later one.
    intervalTask_.Update();
    if (taskQueue_) taskQueue_->Update();
    // ApplyLogicLod dereferences the character, hence the check.
    if (Attached()) ApplyLogicLod();
}

void AbstractBrain::OnDestroy() {
    lifetime_.Cancel();
    subscriptions_.Dispose();
    if (taskQueue_) taskQueue_->Dispose();
}

void AbstractBrain::ApplyLogicLod() {
    // Levels outside the table use its nearest end: 7 becomes 4, which gives the tree an interval
    // of 0.999 s once the slack is taken off.
    const int lod = std::clamp(Character()->LogicLod, 0, static_cast<int>(std::size(kLodIntervals)) - 1);
    updateBehaviorTreeTask_->Interval = kLodIntervals[lod].tree - kIntervalSlack;
    updateCharacterTask_->Interval = kLodIntervals[lod].character - kIntervalSlack;
}

// ---- the character's side ---------------------------------------------------------------------

void AbstractBrain::Attach(CharacterBehaviour* character) {
    characterBehaviour_ = character;
    if (!character) return;
    // The brain writes to its own clone; the character's input changes through RemoteControl in
    // UpdateCharacter.
    currentInput_ = character->CurrentInput().Clone();
    virtualInput_ = std::make_unique<Battle::BrainVirtualInput>(currentInput_.get(), Lifetime());
    PostPosition = transform()->position();

    tensionReceivers_.clear();
    if (auto* body = character->Body())
        for (auto* receiver : body->gameObject()->GetComponentsInChildren<Sound::ITensionReceiver>(true))
            tensionReceivers_.push_back({Platform::Core::Ref<Platform::Core::Component>(dynamic_cast<Platform::Core::Component*>(receiver)), receiver});

    // These callbacks add to subscriptions_ without replacing earlier ones, so a second Attach
    // would make the brain react twice to one event.
    subscriptions_.Add(character->OnActualHpChanged().Subscribe([this](std::int32_t) { mood = mood + moodOnAttackedScore; }));
    // An attacker becomes the target directly, without the search or the candidate step.
    subscriptions_.Add(character->OnAttacked().Subscribe([this](CharacterBehaviour* attacker) { SetApproachingTarget(attacker); }));
    subscriptions_.Add(character->OnAlert().Subscribe([this](auto) { mood.EaseOrCaution = 1.0f; }));
}

CharacterBehaviour* AbstractBrain::Character() const { return characterBehaviour_.get(); }

AbstractCharacterBody* AbstractBrain::Body() const {
    auto* character = Character();
    return character ? character->Body() : nullptr;
}

bool AbstractBrain::Attached() const { return Character() != nullptr; }

Platform::BehaviorTree::TreeComponent* AbstractBrain::BehaviorTree() const {
    return gameObject() ? gameObject()->GetComponent<TreeComponent>() : nullptr;
}

bool AbstractBrain::Thinking() const {
    if (auto* tree = BehaviorTree()) return tree->enabled();
    return thinkingWithoutTree_;
}

// Queues the start. The tree is enabled and started after the input and the Self variable are
// ready, so its first tasks find both.
void AbstractBrain::StartThinking() {
    taskQueue_->Enqueue([this](Platform::Async::CancellationToken) -> Platform::Async::Task<> {
        if (auto* input = currentInput_.get()) {
            input->Reset();
            if (auto* character = Character()) {
                // Taken from the character's live input, so that it goes on facing the way it did
                // before the brain took over.
                input->Pitch = character->CurrentInput().Pitch;
                input->Yaw = character->CurrentInput().Yaw;
            }
        }
        if (auto* character = Character()) WriteVariable("Self", ObjectValue(character->gameObject()));
        if (auto* tree = BehaviorTree()) {
            tree->SetEnabled(true);
            tree->StartTree();
        } else {
            thinkingWithoutTree_ = true;
        }
        co_return;
    });
}

// Queues the stop. Besides the tree it clears what would outlast it: held input, path, move
// target, target and tension.
void AbstractBrain::StopThinking() {
    taskQueue_->Enqueue([this](Platform::Async::CancellationToken) -> Platform::Async::Task<> {
        if (auto* input = currentInput_.get()) input->Reset();
        if (auto* tree = BehaviorTree()) {
            tree->StopTree();
            tree->SetEnabled(false);
        }
        thinkingWithoutTree_ = false;
        // A path left behind would walk the character on with nobody thinking.
        if (isNavigating_) StopNavigation();
        ClearMoveTarget();
        // Returns early when there was no target, so it cannot stand in for the StopNavigation
        // above.
        SetApproachingTarget(nullptr);
        SetTension(0.0f);
        co_return;
    });
}

Platform::Async::Task<> AbstractBrain::WaitForQueueCompleted() { return taskQueue_->Wait(); }

void AbstractBrain::WriteVariable(std::string_view name, Platform::BehaviorTree::VariableValue value) {
    auto* tree = BehaviorTree();
    // A tree may leave out variables it does not use; those writes are skipped silently.
    if (!tree || !tree->HasVariable(name)) return;
    try {
        tree->SetVariable(name, std::move(value));
    } catch (const std::invalid_argument& e) {
        // A rejected value is logged and dropped, so the rest of the update still runs.
        Platform::Core::Debug::LogError(e.what(), this);
    }
}

void AbstractBrain::SetTension(float value) {
    for (auto& [component, receiver] : tensionReceivers_)
        if (component) receiver->SetTension(value);
}

// ---- properties -------------------------------------------------------------------------------

Vector3 AbstractBrain::Position() const {
    // Falls back to the brain's own transform while no character is attached.
    auto* character = Character();
    return character ? character->transform()->position() : transform()->position();
}

bool AbstractBrain::IsAttacking() const {
    auto* character = Character();
    // IsAttackTriggering covers an attack that has been asked for but that the character does not
    // report yet.
    return (character && character->IsAttacking) || IsAttackTriggering;
}

bool AbstractBrain::HasApproachingTarget() const { return ApproachingTarget() != nullptr; }
bool AbstractBrain::HasApproachingCandidate() const { return ApproachingCandidate() != nullptr; }
CharacterBehaviour* AbstractBrain::ApproachingCandidate() const { return approachingCandidate_.get(); }
CharacterBehaviour* AbstractBrain::ApproachingTarget() const { return approachingTarget_.get(); }
Platform::Core::Transform* AbstractBrain::FollowTarget() const { return followTarget_.get(); }
void AbstractBrain::SetFollowTarget(Platform::Core::Transform* target) { followTarget_ = target; }

float AbstractBrain::RemainingDistance() const {
    auto* character = Character();
    auto* agent = character ? character->NavMeshAgent() : nullptr;
    if (agent && agent->enabled()) return agent->remainingDistance();
    return Vector3::Distance(Position(), moveTargetPos_);
}

// ---- periodic updates -------------------------------------------------------------------------

void AbstractBrain::UpdateMood(float elapsed) {
    auto* character = Character();
    if (!character) return;
    auto* candidate = ApproachingCandidate();
    if (!candidate) {
        mood = mood + moodOnTargetNotFoundScore * elapsed;
        return;
    }
    auto* body = character->Body();
    const float a = Vector3::Distance(character->transform()->position(), candidate->transform()->position());
    // Within striking distance the mood jumps straight to full caution instead of building up.
    if (body && a < body->AttackingSpaceRadius()) {
        mood.EaseOrCaution = 1.0f;
        return;
    }
    float s = 0.0f;
    if (body) {
        auto* fov = body->EyeFieldOfView();
        const float range = fov ? fov->MaxDistance() : 0.0f;
        // The distance as a share of the sight range: 5 units of 20 give 0.25. Without a usable
        // range it counts as the far end, which also avoids dividing by zero.
        const float t = range > 0.0f ? std::clamp(a / range, 0.0f, 1.0f) : 1.0f;
        s = body->EyeSightCurve().Evaluate(t);
    }
    auto* candidateBody = candidate->Body();
    const float c = candidateBody ? candidateBody->AttentionLevel : 0.0f;
    // The candidate's attention level is the floor and sight fills part of the rest: c = 0.4 and s
    // = 0.5 give 0.4 + 0.5 * 0.6 = 0.7. With s = 1 the weight is 1 whatever c is.
    const float w = c + std::clamp(s, 0.0f, 1.0f) * (1.0f - c);
    mood = mood + moodOnTargetFoundScore * w * elapsed;
}

// Ticks the tree, then publishes the mood to the field of view, the tree's variables and the
// tension receivers. The values written here are therefore read by the tree on its next tick.
void AbstractBrain::UpdateBehaviorTree(float /*elapsed*/) {
    if (!Attached() || !Thinking()) return;
    if (auto* tree = BehaviorTree(); tree && behaviorManager_) behaviorManager_->Tick(tree);
    if (!Attached()) return;  // the tree may have ended the character
    // The tree may have kept a target that died in the meantime; dropping it also ends the path
    // towards it.
    if (auto* target = ApproachingTarget(); target && target->IsDeadOrDying()) SetApproachingTarget(nullptr);
    auto* body = Body();
    if (body)
        if (auto* fov = body->EyeFieldOfView()) fov->Boost = mood.EaseOrCaution;
    WriteVariable("EaseOrCaution", mood.EaseOrCaution);
    if (body) WriteVariable("AttackReach", body->AttackingSpaceRadius());
    SetTension(mood.EaseOrCaution);
}

void AbstractBrain::UpdateCharacter(float elapsed) {
    if (!Attached() || !Thinking()) return;
    // A path takes precedence over walking straight to the move target; the two never steer in the
    // same run.
    if (isNavigating_) NavigationStep();
    else if (hasMoveTarget_) MoveByController(currentApproachingDist_, moveTargetPos_, false);
    auto* character = Character();
    if (!character || !currentInput_) return;
    // Hands over what the tree's tasks and the movement above have gathered since the last run.
    character->RemoteControl(*currentInput_, elapsed);
    // A press reaches exactly one character update.
    currentInput_->Reset();
}

// ---- search and targets -----------------------------------------------------------------------

void AbstractBrain::Search(std::span<const InGameCharacterRole> targetRoles) {
    // Copies the roles out of the caller's span, because the subject carries a vector.
    onSearch_.OnNext(std::vector<InGameCharacterRole>(targetRoles.begin(), targetRoles.end()));
}

// Refreshes visibleTargets_ and proposes the nearest enemy as candidate. It goes through the
// character's request methods and does not touch approachingCandidate_ itself.
void AbstractBrain::SearchInternal(const std::vector<InGameCharacterRole>& roles) {
    auto* character = Character();
    auto* environment = GameEnvironment::Instance();
    if (!character || !environment) return;
    std::vector<CharacterBehaviour*> sensed;
    for (auto* other : environment->FindCharactersBySensor(character)) {
        if (!other || other->IsDeadOrDying() || other->IsEscaped()) continue;
        if (std::find(roles.begin(), roles.end(), other->CharacterRole) == roles.end()) continue;
        sensed.push_back(other);
    }
    // Replaces the whole set and holds all sensed characters of the wanted roles, including those
    // that are not enemies; the enemy check follows below.
    visibleTargets_ = std::unordered_set<CharacterBehaviour*>(sensed.begin(), sensed.end());
    if (sensed.empty()) {
        if (HasApproachingCandidate()) character->GiveUpApproachingCandidate();
        return;
    }
    const Vector3 own = character->transform()->position();
    CharacterBehaviour* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (auto* other : sensed) {
        if (!character->IsEnemy(*other) || other->IsDying() || other->IsEscaped()) continue;
        // Squared distances order the same way as real ones and spare the square root.
        const float sqr = (other->transform()->position() - own).sqrMagnitude();
        // The strict comparison keeps the first of two equally near characters.
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = other;
        }
    }
    if (nearest) {
        // Asks only on a change, so a candidate that stays nearest causes no new request with each
        // search.
        if (nearest != ApproachingCandidate()) character->RequestApproachingCandidate(nearest);
    } else if (HasApproachingCandidate()) {
        character->GiveUpApproachingCandidate();
    }
}

void AbstractBrain::SetApproachingCandidate(CharacterBehaviour* candidate) {
    if (approachingCandidate_.get() == candidate) return;
    approachingCandidate_ = candidate;
    WriteVariable("ApproachingCandidate", ObjectValue(candidate ? candidate->gameObject() : nullptr));
}

void AbstractBrain::SetApproachingTarget(CharacterBehaviour* target) {
    // Setting the same target again must do nothing: otherwise it would cancel the running path
    // and alert the mobs once more.
    if (approachingTarget_.get() == target) return;
    // The old path led to the previous target, so it ends before the new one is stored.
    StopNavigation();
    approachingTarget_ = target;
    // Gaining a target alerts the mobs within alertRange of this character; clearing it alerts
    // nobody.
    if (target)
        if (auto* environment = GameEnvironment::Instance())
            for (auto* other : environment->FindCharacters(Position(), alertRange))
                if (other && other->IsMob()) other->Alert();
    WriteVariable("ApproachingTarget", ObjectValue(target ? target->gameObject() : nullptr));
}

// Steers towards the target while it is visible and towards its last seen position when it is not.
// It stores a move target and leaves the walking to UpdateCharacter, so the tree has to call it
// repeatedly to follow a moving target.
void AbstractBrain::Approach(CharacterBehaviour* target, float approachingDist) {
    auto* character = Character();
    if (!target || !character) return;
    if (target->IsDeadOrDying()) {
        SetApproachingTarget(nullptr);
        return;
    }
    const float now = Time::time();
    auto* environment = GameEnvironment::Instance();
    const Vector3 targetPos = target->transform()->position();
    if (environment && environment->Visible(character, target, true)) {
        // The jump is measured from the last sighting: a target seen at x = 0 that reappears at x
        // = 6 exceeds the threshold of 5, and the path to the old place is dropped.
        if (isNavigating_ && Vector3::Distance(targetPos, lastApproachingTargetPos_) > NavigationCancellationThreshold) StopNavigation();
        lastApproachingTargetPos_ = targetPos;
        approachingTargetVisibleAt_ = now;
    } else {
        // A brain following a path does not lose its target.
        if (character->IsNavMeshAgentActive()) approachingTargetVisibleAt_ = now;
        // Out of sight the goal is a remembered spot, not a character, so the brain goes right up
        // to it instead of keeping the requested distance.
        approachingDist = kArrivedDistance;
    }
    // A target last seen at 12.0 s is given up at 17.0 s, unless the agent was active in between.
    if (now - approachingTargetVisibleAt_ >= kLostTargetSeconds) {
        if (currentInput_) currentInput_->Reset();
        SetApproachingTarget(nullptr);
    }
    // During an attack the previous move target stays as it is.
    if (IsAttacking()) return;
    // On a path the goal is moved onto the mesh. NavigationStep compares it with the agent's
    // destination, and a goal off the mesh could look like a missing path.
    SetMoveTarget(approachingDist, isNavigating_ ? SampleNearestNavmeshPoint(lastApproachingTargetPos_) : lastApproachingTargetPos_);
}

void AbstractBrain::SetMoveTarget(float approachingDist, const Vector3& targetPos) {
    moveTargetPos_ = targetPos;
    currentApproachingDist_ = approachingDist;
    hasMoveTarget_ = true;
}

// ---- navigation -------------------------------------------------------------------------------

void AbstractBrain::StartNavigation() {
    isNavigating_ = true;
    isNavigationRecovering_ = false;
    noPathTimer_ = 0.0f;
}

// Leaves the move target in place, so UpdateCharacter goes on walking straight towards it until
// ClearMoveTarget is called.
void AbstractBrain::StopNavigation() {
    isNavigating_ = false;
    isNavigationRecovering_ = false;
    if (auto* character = Character()) character->CancelNavigation();
}

std::optional<Vector3> AbstractBrain::FindNearestNavmeshPoint(const Vector3& p, float maxDistance) const {
    Platform::Navigation::NavMeshHit hit;
    auto* body = Body();
    // Without a body the default filter applies.
    const auto filter = body ? body->NavMeshQueryFilter() : Platform::Navigation::NavMeshQueryFilter{};
    if (!Platform::Navigation::NavMesh::SamplePosition(p, hit, maxDistance, filter)) return std::nullopt;
    return hit.position;
}

Vector3 AbstractBrain::SampleNearestNavmeshPoint(const Vector3& p) const {
    return FindNearestNavmeshPoint(p, kNavmeshSampleDistance).value_or(p);
}

void AbstractBrain::FinishRecovery() {
    isNavigationRecovering_ = false;
    auto* character = Character();
    // The teleport puts the character on the mesh point before Navigate asks for a path from
    // there. isNavigating_ stays true, so NavigationStep keeps following.
    character->Teleport(navigationRecoveringTargetPos_);
    character->Navigate(moveTargetPos_);
}

// Works in three stages: with the agent enabled it watches the path, during a recovery it walks to
// the mesh, and otherwise it looks for the mesh point to start from. A new path normally begins
// with the last stage. A character already standing on the mesh finds a point close by, and the
// next run finishes the recovery at once.
void AbstractBrain::NavigationStep() {
    auto* character = Character();
    auto* agent = character->NavMeshAgent();
    const float dt = Time::deltaTime();
    if (agent && agent->enabled()) {
        // While the path is pending its destination and remaining distance say nothing yet, so
        // neither giving up nor arriving is judged.
        if (!agent->isOnNavMesh() || agent->pathPending()) return;
        // The agent is heading somewhere other than the place asked for, by more than its own
        // radius.
        if (Vector3::Distance(agent->destination(), moveTargetPos_) > agent->radius) {
            noPathTimer_ += dt;
            if (noPathTimer_ > kNoPathSeconds) {
                // Giving up makes the current position the goal. StopNavigation keeps the move
                // target, so the character would otherwise walk straight at the place it could not
                // reach; the remembered target position changes too, so that an Approach without
                // sight stays here as well.
                moveTargetPos_ = Position();
                lastApproachingTargetPos_ = Position();
                noPathTimer_ = 0.0f;
                StopNavigation();
            }
        } else if (RemainingDistance() < kArrivedDistance) {
            StopNavigation();
        }
        return;
    }
    if (isNavigationRecovering_) {
        const Vector3 v = Horizontal(navigationRecoveringTargetPos_ - Position());
        // Turns negative once the character has passed the point: with direction +x, a point at x
        // = 2 and the character at x = 2.5, the product is -0.5. A zero direction gives 0 and
        // leaves the decision to the other two tests.
        const bool ahead = Vector3::Dot(v, Horizontal(navigationRecoveringTargetDir_)) >= 0.0f;
        // Height counts here, unlike in the test above: 0.4 units away gives 0.16 and is still
        // far, 0.3 gives 0.09 and has arrived.
        const bool far = (navigationRecoveringTargetPos_ - Position()).sqrMagnitude() > kRecoveryArrivedSqrDistance;
        const bool timedOut = Time::time() - navigationRecoveringStartedAt_ >= kRecoveryTimeout;
        // Passing the point, reaching it and running out of time all end the same way, with the
        // teleport in FinishRecovery.
        if (ahead && far && !timedOut) MoveByController(kArrivedDistance, navigationRecoveringTargetPos_, false);
        else FinishRecovery();
        return;
    }
    if (auto point = FindNearestNavmeshPoint(Position(), kNavmeshSampleDistance)) {
        isNavigationRecovering_ = true;
        navigationRecoveringTargetPos_ = *point;
        const Vector3 offset = *point - Position();
        // An offset of almost no length has no usable direction, so zero is stored instead of
        // normalizing it.
        navigationRecoveringTargetDir_ = offset.magnitude() < Vector3::kEpsilon ? Vector3::zero() : offset.normalized();
        navigationRecoveringStartedAt_ = Time::time();
        // Walking to the point begins on the next run.
        return;
    }
    Platform::Core::Debug::Log("Failed to find navmesh edge", this);
    // With no mesh in reach the path is abandoned, and movement falls back to the straight line.
    StopNavigation();
}

}  // namespace Orvik::Battle
