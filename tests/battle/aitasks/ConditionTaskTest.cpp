/*
 * Checks the condition tasks of the behaviour trees by the status that a single tick returns. Each
 * test puts the brains or the environment into a state, loads a tree whose root is the one task
 * under test, binds its target variable if the case has one, and ticks once. The brains' own
 * FixedUpdate does nothing, so the state set by a test still holds when the task reads it.
 * Variables are set after loading, because the loaded tree is what declares them. Most conditions
 * run as tables of cases, in which a missing target has its own expected result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/TreasureMasterData.h"
#include "tests/battle/aitasks/AiTaskStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CharacterBehaviour;

// A victim, a decoy and a neighbouring mob beside the own one.
class ConditionTaskTest : public AiTaskStageFixture {
protected:
    // The base fixture has already made the own character, a mob at the origin whose tree runs.
    // The neighbour takes the default role and so is a mob too.
    void SetUp() override {
        AiTaskStageFixture::SetUp();
        victim = MakeCharacter("Victim", {0, 0, 3}, Orvik::MasterData::InGameCharacterRole::Survivor);
        decoy = MakeCharacter("Decoy", {3, 0, 0}, Orvik::MasterData::InGameCharacterRole::Survivor);
        neighbour = MakeCharacter("Neighbour", {-2, 0, 0});
    }
    // The order matters: the case tables store these as plain ints (0, 1, 2) and cast them back,
    // since this protected enum can't be named outside the fixture.
    enum class Aim { Nothing, Victim, Decoy };
    // Puts a brain straight into a state without running an attack. The attacking flag is
    // independent of the target, so a brain can be attacking while it approaches nobody or
    // somebody else.
    void Approach(CharacterBehaviour* who, Aim aim, bool attacking) {
        auto* b = BrainOf(who);
        b->SetApproachingTarget(aim == Aim::Victim ? victim : aim == Aim::Decoy ? decoy : nullptr);
        b->IsAttackTriggering = attacking;
    }
    // Declares the variable but gives it no value, so a case that skips SetObject runs with the
    // target set to none.
    static constexpr const char* kConditionTargetVariables = R"([{"name": "Target", "type": "object"}])";

    CharacterBehaviour* victim = nullptr;
    CharacterBehaviour* decoy = nullptr;
    CharacterBehaviour* neighbour = nullptr;
};

struct ConditionAttackingCase {
    const char* name;
    int ownAim;  // 0 nothing, 1 victim, 2 decoy
    bool ownAttacking;
    int neighbourAim;
    bool neighbourAttacking;
    bool targetIsVictim;  // else the setting is none
    TaskStatus expected;
};

// The parameter interface is added to the shared fixture, so each case gets a fresh set of
// characters and brains.
class ConditionAttackingTest : public ConditionTaskTest, public ::testing::WithParamInterface<ConditionAttackingCase> {};

// Success means that no brain is attacking the target. A brain counts only if it both approaches
// that target and has its attack flag up.
TEST_P(ConditionAttackingTest, AnyAttackingNeighborsFailsOnceABrainAttacksTheTarget) {
    const auto& c = GetParam();
    Approach(own, static_cast<Aim>(c.ownAim), c.ownAttacking);
    Approach(neighbour, static_cast<Aim>(c.neighbourAim), c.neighbourAttacking);
    LoadTask("AnyAttackingNeighbors", R"({"Target": {"var": "Target"}})", kConditionTargetVariables);
    if (c.targetIsVictim) SetObject("Target", victim);
    EXPECT_EQ(Tick(), c.expected);
}

// OwnAttacking shows that the own brain counts, not just its neighbours. In
// NeighbourAttackingAnother the flag is up but the aim is the decoy, so the victim is still free.
// TargetNone has both brains attacking the victim and yet succeeds, because there is no target to
// match them against. The names become part of the test names, so they have to be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Brains, ConditionAttackingTest,
    ::testing::Values(ConditionAttackingCase{"Nobody", 0, false, 0, false, true, TaskStatus::Success},
                      ConditionAttackingCase{"OwnApproachingOnly", 1, false, 0, false, true, TaskStatus::Success},
                      ConditionAttackingCase{"OwnAttacking", 1, true, 0, false, true, TaskStatus::Failure},
                      ConditionAttackingCase{"NeighbourAttacking", 0, false, 1, true, true, TaskStatus::Failure},
                      ConditionAttackingCase{"NeighbourAttackingAnother", 0, false, 2, true, true, TaskStatus::Success},
                      ConditionAttackingCase{"TargetNone", 1, true, 1, true, false, TaskStatus::Success}),
    [](const auto& info) { return std::string(info.param.name); });

// The task compares as "count operation rhs", with the count on the left: LessThan with rhs 1 asks
// whether fewer than one brain approaches the target.
struct ConditionCountCase {
    const char* name;
    const char* operation;
    int rhs;
    int approachers;  // 0, 1 (own) or 2 (own and neighbour)
    bool targetIsVictim;
    TaskStatus expected;
};

class ConditionCountTest : public ConditionTaskTest, public ::testing::WithParamInterface<ConditionCountCase> {};

TEST_P(ConditionCountTest, ApproachingCharacterCountComparisonCountsEveryBrainApproachingTheTarget) {
    const auto& c = GetParam();
    // The decoy is the first approacher and the own brain the second, so a count of 1 comes from
    // the decoy alone.
    Approach(decoy, Aim::Victim, false);  // a survivor's brain counts as well
    if (c.approachers == 0) Approach(decoy, Aim::Nothing, false);
    if (c.approachers >= 2) Approach(own, Aim::Victim, false);
    Approach(neighbour, Aim::Decoy, true);  // approaching someone else: never counted
    // Builds the params as JSON text, with the operation in quotes and the number bare, for
    // example {"Target": {"var": "Target"}, "Operation": "LessThan", "Rhs": 1}.
    LoadTask("ApproachingCharacterCountComparison",
             std::string(R"({"Target": {"var": "Target"}, "Operation": ")") + c.operation + R"(", "Rhs": )" +
                 std::to_string(c.rhs) + "}",
             kConditionTargetVariables);
    if (c.targetIsVictim) SetObject("Target", victim);
    EXPECT_EQ(Tick(), c.expected);
}

// The cases sit on the edges of each comparison: one approacher fails "less than 1" but passes "at
// most 1", and fails "greater than 1" where two pass. TargetNone differs from AtLeastNobody only
// in its target: 0 >= 0 would hold for a count of zero, so its Failure shows that a missing target
// fails the task whatever the comparison.
INSTANTIATE_TEST_SUITE_P(
    Operations, ConditionCountTest,
    ::testing::Values(ConditionCountCase{"LessThanNone", "LessThan", 1, 0, true, TaskStatus::Success},
                      ConditionCountCase{"LessThanOne", "LessThan", 1, 1, true, TaskStatus::Failure},
                      ConditionCountCase{"LessThanOrEqualTo", "LessThanOrEqualTo", 1, 1, true, TaskStatus::Success},
                      ConditionCountCase{"EqualTo", "EqualTo", 2, 2, true, TaskStatus::Success},
                      ConditionCountCase{"NotEqualTo", "NotEqualTo", 2, 2, true, TaskStatus::Failure},
                      ConditionCountCase{"AtLeastNobody", "GreaterThanOrEqualTo", 0, 0, true, TaskStatus::Success},
                      ConditionCountCase{"GreaterThan", "GreaterThan", 1, 2, true, TaskStatus::Success},
                      ConditionCountCase{"NotGreaterThan", "GreaterThan", 1, 1, true, TaskStatus::Failure},
                      ConditionCountCase{"TargetNone", "GreaterThanOrEqualTo", 0, 0, false, TaskStatus::Failure}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConditionDistanceCase {
    const char* name;
    const char* task;
    bool hasTarget;
    Vector3 targetAt;
    Vector3 ownAt;  // the post stays at the origin
    TaskStatus expected;
};

class ConditionDistanceTest : public AiTaskStageFixture, public ::testing::WithParamInterface<ConditionDistanceCase> {};

// FarFromPost measures the target's distance from the brain's PostPosition, FarFromTarget from the
// character's current position.
TEST_P(ConditionDistanceTest, FarConditionsMeasureFromTheirOwnPoint) {
    const auto& c = GetParam();
    brain->PostPosition = {0, 0, 0};
    // Moving the character leaves the post behind at the origin, which lets a case tell the two
    // points apart.
    own->transform()->SetPosition(c.ownAt);
    LoadTask(c.task, R"({"Target": {"var": "Target"}, "DistanceThreshold": 10})", R"([{"name": "Target", "type": "object"}])");
    // With no target the variable stays none, and both tasks then answer Success, as if the target
    // were far away.
    if (c.hasTarget) {
        auto* target = GameObject::Create("Target");
        target->transform()->SetPosition(c.targetAt);
        SetObject("Target", target);
    }
    EXPECT_EQ(Tick(), c.expected);
}

// The threshold is 10 and has to be exceeded: a target at exactly 10 is not far, one at 10.5 is.
// In PostNotOwn the target is 5 from the post but 35 from the character, so Failure proves that
// the post is used. TargetNotPost turns this round: the target at 45 is 5 from the character at 40
// and 45 from the post.
INSTANTIATE_TEST_SUITE_P(
    Points, ConditionDistanceTest,
    ::testing::Values(ConditionDistanceCase{"PostNoTarget", "FarFromPost", false, {}, {}, TaskStatus::Success},
                      ConditionDistanceCase{"PostNear", "FarFromPost", true, {0, 0, 10}, {}, TaskStatus::Failure},
                      ConditionDistanceCase{"PostFar", "FarFromPost", true, {0, 0, 10.5f}, {}, TaskStatus::Success},
                      ConditionDistanceCase{"PostNotOwn", "FarFromPost", true, {0, 0, 5}, {0, 0, 40}, TaskStatus::Failure},
                      ConditionDistanceCase{"TargetNoTarget", "FarFromTarget", false, {}, {}, TaskStatus::Success},
                      ConditionDistanceCase{"TargetNear", "FarFromTarget", true, {0, 0, 10}, {}, TaskStatus::Failure},
                      ConditionDistanceCase{"TargetFar", "FarFromTarget", true, {0, 0, 10.5f}, {}, TaskStatus::Success},
                      ConditionDistanceCase{"TargetNotPost", "FarFromTarget", true, {0, 0, 45}, {0, 0, 40}, TaskStatus::Failure}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConditionStateCase {
    const char* task;
    int state;  // 0 nothing, 1 candidate, 2 approaching target, 3 follow target
    TaskStatus expected;
};

class ConditionStateTest : public ConditionTaskTest, public ::testing::WithParamInterface<ConditionStateCase> {};

// Sets at most one of the brain's three references, so each case also shows that the tasks don't
// mix them up. These tasks take no params; they read the brain that carries the tree.
TEST_P(ConditionStateTest, StateConditionsReadTheBrain) {
    const auto& c = GetParam();
    if (c.state == 1) brain->SetApproachingCandidate(victim);
    if (c.state == 2) brain->SetApproachingTarget(victim);
    if (c.state == 3) brain->SetFollowTarget(victim->transform());
    LoadTask(c.task);
    EXPECT_EQ(Tick(), c.expected);
}

// A candidate is not yet an approaching target, and a target doesn't stand in for a candidate:
// state 1 fails HasApproachingTarget, and state 2 fails HasApproachingCandidate.
// DoesNotHaveApproachingTarget is the exact opposite of HasApproachingTarget, so it succeeds with
// a candidate alone.
INSTANTIATE_TEST_SUITE_P(States, ConditionStateTest,
                         ::testing::Values(ConditionStateCase{"HasApproachingCandidate", 0, TaskStatus::Failure},
                                           ConditionStateCase{"HasApproachingCandidate", 1, TaskStatus::Success},
                                           ConditionStateCase{"HasApproachingCandidate", 2, TaskStatus::Failure},
                                           ConditionStateCase{"HasApproachingTarget", 1, TaskStatus::Failure},
                                           ConditionStateCase{"HasApproachingTarget", 2, TaskStatus::Success},
                                           ConditionStateCase{"DoesNotHaveApproachingTarget", 0, TaskStatus::Success},
                                           ConditionStateCase{"DoesNotHaveApproachingTarget", 1, TaskStatus::Success},
                                           ConditionStateCase{"DoesNotHaveApproachingTarget", 2, TaskStatus::Failure},
                                           ConditionStateCase{"HasFollowTarget", 0, TaskStatus::Failure},
                                           ConditionStateCase{"HasFollowTarget", 3, TaskStatus::Success}));

class ConditionTreasureTest : public AiTaskStageFixture {
protected:
    // Makes a pickable and registers it with the environment, where the task looks for it. The
    // item is assigned before registering, and it alone decides whether the pickable counts as
    // treasure.
    GameObject* Lay(const std::string& name, std::shared_ptr<const Orvik::MasterData::AbstractInGameItemMasterData> item) {
        auto* pickable = GameObject::Create(name)->AddComponent<Orvik::Battle::PickableBehaviour>();
        pickable->itemMasterData = std::move(item);
        environment->Register(pickable);
        return pickable->gameObject();
    }
    // Binds the task's output to the variable "Treasure", so a test can read back what the task
    // found.
    static constexpr const char* kTreasureTree =
        R"({"variables": [{"name": "Treasure", "type": "object"}],
            "root": {"type": "IsTreasureExisted", "params": {"MemorizeTreasureTo": {"var": "Treasure"}}}})";
    // Usable only after kTreasureTree is loaded: the variable is dereferenced without a check and
    // has to hold an object value. A null result means that nothing is remembered.
    GameObject* Remembered() const {
        return std::get<Platform::BehaviorTree::ObjectValue>(*tree->GetVariable("Treasure")).get();
    }
};

// The kit is laid first, so the task has to judge by item and not just take the first pickable.
// With two treasures present, the one registered earlier wins.
TEST_F(ConditionTreasureTest, RemembersTheFirstTreasureAmongThePickables) {
    Lay("Kit", std::make_shared<Orvik::MasterData::MedicalKitMasterData>());
    auto* first = Lay("Treasure", std::make_shared<Orvik::MasterData::TreasureMasterData>());
    Lay("Second treasure", std::make_shared<Orvik::MasterData::TreasureMasterData>());
    Load(kTreasureTree);
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(Remembered(), first);
}

TEST_F(ConditionTreasureTest, WithoutTreasureItFailsAndForgetsWhatItRemembered) {
    auto* kit = Lay("Kit", std::make_shared<Orvik::MasterData::MedicalKitMasterData>());
    Load(kTreasureTree);
    // Starts with a value in the variable, so the null below proves that the failing task cleared
    // it and not merely that it wrote nothing.
    SetObject("Treasure", kit);
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_EQ(Remembered(), nullptr);
}

// The default params leave MemorizeTreasureTo without a variable, and the task still has to answer
// whether there is a treasure.
TEST_F(ConditionTreasureTest, UnboundItOnlyTests) {
    Lay("Treasure", std::make_shared<Orvik::MasterData::TreasureMasterData>());
    LoadTask("IsTreasureExisted");
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

}  // namespace
