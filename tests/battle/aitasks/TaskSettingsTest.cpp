/*
 * Checks which settings the tree reader accepts for each task and condition, without running any
 * of them. TaskSettingsTree wraps a type and its parameters into a small tree, and TreeReader
 * parses it after the task types have been registered. One table lists settings that must parse;
 * the other lists misfits that must throw a TreeFormatError naming the node. A setting that is
 * renamed or changes its kind therefore breaks a case here, as it would break authored trees.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/behaviortree/TreeReader.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"

namespace {

using Platform::BehaviorTree::TreeFormatError;
using Platform::BehaviorTree::TreeReader;

// One variable of each kind used by the cases. Binding to the wrong one is how the refused cases
// provoke a mismatch, so the names and kinds here must stay in step with both tables.
constexpr const char* kTaskSettingsVariables = R"([{"name": "Obj", "type": "object"}, {"name": "F", "type": "float"},
    {"name": "B", "type": "bool"}, {"name": "I", "type": "int"}])";

// Puts the node as the only child of a Sequence, which fixes its path at root/children[0]; the
// refused test relies on that path. The parameters go in as raw JSON and must be a complete
// object, at least {}.
std::string TaskSettingsTree(const std::string& type, const std::string& params) {
    return std::string(R"({"variables": )") + kTaskSettingsVariables + R"(, "root": {"type": "Sequence", "children": [
        {"type": ")" + type + R"(", "params": )" + params + "}]}}";
}

// A node type and its parameters as JSON text, shared by the accepted and the refused table.
struct TaskSettingsCase {
    const char* type;
    const char* params;
};

class TaskSettingsAcceptedTest : public ::testing::TestWithParam<TaskSettingsCase> {
protected:
    // The types must be registered before parsing, or the reader could not know them. This runs
    // before each case, so registering has to stand being repeated within one process.
    void SetUp() override { Orvik::Battle::BehaviorTreeTasks::Register(); }
};

// Authored trees name the settings as listed here; shared ones bind to variables of their kind.
TEST_P(TaskSettingsAcceptedTest, EverySettingIsKnownByItsName) {
    EXPECT_NO_THROW(TreeReader::Parse(TaskSettingsTree(GetParam().type, GetParam().params))) << GetParam().type;
}

// Where a case mixes literals and variables, it shows that a shared setting takes both forms:
// Follow, for instance, binds WalkRange to F but gives Distance as 10.
// ApproachingCharacterCountComparison appears twice because its Operation may be a name or a
// number. A new setting should be added to its task's row here, since only listed names are
// checked.
INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskSettingsAcceptedTest,
    ::testing::Values(
        TaskSettingsCase{"Approach", R"({"Target": {"var": "Obj"}, "ApproachDist": {"var": "F"}, "UseWeaponReachDist": {"var": "B"}})"},
        TaskSettingsCase{"ApproachWhileWaiting", R"({"Target": {"var": "Obj"}, "ApproachDist": 2, "UseWeaponReachDist": false,
            "waitTime": {"var": "F"}, "randomWait": {"var": "B"}, "randomWaitMin": 1, "randomWaitMax": {"var": "F"}})"},
        TaskSettingsCase{"Attack", R"({"TriggerDuration": {"var": "F"}})"},
        TaskSettingsCase{"DoContextualAction", "{}"},
        TaskSettingsCase{"Ease", "{}"},
        TaskSettingsCase{"Follow", R"({"WalkRange": {"var": "F"}, "Distance": 10})"},
        TaskSettingsCase{"GiveUpApproachingEnemy", "{}"},
        TaskSettingsCase{"GotoObjectTarget", R"({"TargetObject": {"var": "Obj"}, "WaitForArrived": true, "ApproachingDist": 0, "ArrivedRange": 0.5})"},
        TaskSettingsCase{"GotoPositionTarget", R"({"TargetId": "gate", "WaitForArrived": false, "ArrivedRange": 1})"},
        TaskSettingsCase{"Patrol", R"({"WalkRange": {"var": "F"}, "MinSamplePointDistance": {"var": "F"}, "MaxSamplePointDistance": 5})"},
        TaskSettingsCase{"ReturnToPost", R"({"DistanceThreshold": {"var": "F"}, "WaitForComplete": {"var": "B"}})"},
        TaskSettingsCase{"Rotate", R"({"Angle": {"var": "F"}, "Smoothing": 1})"},
        TaskSettingsCase{"SearchCharacter", R"({"IsTargetingKiller": {"var": "B"}, "IsTargetingSurvivor": true, "IsTargetingMob": false})"},
        TaskSettingsCase{"SearchFollowTarget", R"({"GiveUpDistance": {"var": "F"}})"},
        TaskSettingsCase{"SearchWhileWaiting", R"({"IsTargetingKiller": true, "IsTargetingSurvivor": {"var": "B"}, "IsTargetingMob": true,
            "waitTime": 1, "randomWait": true, "randomWaitMin": {"var": "F"}, "randomWaitMax": 2})"},
        TaskSettingsCase{"SetMovement", R"({"Movement": "Dying"})"},
        TaskSettingsCase{"StartApproaching", "{}"},
        TaskSettingsCase{"AnyAttackingNeighbors", R"({"Target": {"var": "Obj"}})"},
        TaskSettingsCase{"ApproachingCharacterCountComparison", R"({"Target": {"var": "Obj"}, "Operation": "GreaterThanOrEqualTo", "Rhs": {"var": "I"}})"},
        TaskSettingsCase{"ApproachingCharacterCountComparison", R"({"Operation": 5, "Rhs": 3})"},
        TaskSettingsCase{"DoesNotHaveApproachingTarget", "{}"},
        TaskSettingsCase{"FarFromPost", R"({"Target": {"var": "Obj"}, "DistanceThreshold": {"var": "F"}})"},
        TaskSettingsCase{"FarFromTarget", R"({"Target": {"var": "Obj"}, "DistanceThreshold": 5})"},
        TaskSettingsCase{"HasApproachingCandidate", "{}"},
        TaskSettingsCase{"HasApproachingTarget", "{}"},
        TaskSettingsCase{"HasFollowTarget", "{}"},
        TaskSettingsCase{"IsRevealed", "{}"},
        TaskSettingsCase{"IsTreasureExisted", R"({"MemorizeTreasureTo": {"var": "Obj"}})"}));

class TaskSettingsRefusedTest : public ::testing::TestWithParam<TaskSettingsCase> {
protected:
    // Registration matters even more here: an unregistered type might be refused for its type
    // alone and hide whether the setting was the cause.
    void SetUp() override { Orvik::Battle::BehaviorTreeTasks::Register(); }
};

// Fixed settings take literals only, and a setting of one kind never binds another.
TEST_P(TaskSettingsRefusedTest, AMisfitSettingNamesItsNode) {
    try {
        // Reaching the line after this means that the misfit was accepted, so the failure is added
        // there. Only TreeFormatError is caught; an exception of another type escapes the body and
        // fails the case too.
        TreeReader::Parse(TaskSettingsTree(GetParam().type, GetParam().params));
        ADD_FAILURE() << GetParam().type << " " << GetParam().params << " was accepted";
    } catch (const TreeFormatError& error) {
        // The path leads to the node that holds the setting, not to the setting itself.
        EXPECT_EQ(error.Path(), "root/children[0]") << error.what();
    }
}

// WaitForArrived, ApproachingDist and ArrivedRange are given variables of the fitting kind and are
// still refused, because they are fixed. Target and Rhs may be bound, but not to a float. Crawl is
// no movement mode, and true is no number. Follow with distance in lower case shows that names are
// matched by case and that an unknown name is an error rather than being skipped.
INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskSettingsRefusedTest,
    ::testing::Values(TaskSettingsCase{"GotoObjectTarget", R"({"WaitForArrived": {"var": "B"}})"},
                      TaskSettingsCase{"GotoObjectTarget", R"({"ApproachingDist": {"var": "F"}})"},
                      TaskSettingsCase{"GotoPositionTarget", R"({"ArrivedRange": {"var": "F"}})"},
                      TaskSettingsCase{"SetMovement", R"({"Movement": "Crawl"})"},
                      TaskSettingsCase{"ApproachingCharacterCountComparison", R"({"Operation": {"var": "I"}})"},
                      TaskSettingsCase{"Approach", R"({"Target": {"var": "F"}})"},
                      TaskSettingsCase{"ApproachingCharacterCountComparison", R"({"Rhs": {"var": "F"}})"},
                      TaskSettingsCase{"Follow", R"({"distance": 10})"},
                      TaskSettingsCase{"Attack", R"({"TriggerDuration": true})"}));

}  // namespace
