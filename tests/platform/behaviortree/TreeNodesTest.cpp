/*
 * Checks how composites and decorators turn their children's results into their own, and how runs
 * of the root follow each other. Small helpers put together JSON for scripted tasks and their
 * parents, and a table pairs each tree with the root status expected at every tick, written as a
 * string of letters. A second group of tests looks at the recorded events instead, for the order
 * of starting, updating and ending.
 */
#include <string>
#include <vector>

#include "tests/platform/behaviortree/BehaviorTreeTestTasks.h"

namespace {

using namespace Orvik::Testing::BehaviorTreeTest;

// Uses S, F and R as the scripts do, so expectations and scripts read alike. Other statuses, such
// as Inactive, come out as '-'.
std::string TreeNodesLetters(const std::vector<TaskStatus>& statuses) {
    std::string letters;
    for (auto status : statuses) letters += status == TaskStatus::Success ? 'S' : status == TaskStatus::Failure ? 'F' : status == TaskStatus::Running ? 'R' : '-';
    return letters;
}

// Both arguments are pasted into the JSON as they are, so they must not hold quotes or
// backslashes.
std::string TreeNodesScript(const std::string& id, const std::string& results) {
    return R"({"type": "Script", "params": {"id": ")" + id + R"(", "results": ")" + results + R"("}})";
}

// One row of the table. The length of statuses also sets the number of ticks, so "RRS" ticks the
// tree three times.
struct TreeNodesCase {
    const char* name;
    std::string root;
    const char* statuses;  // the root's status after each tick
};

class TreeNodesTest : public TreeFixture, public ::testing::WithParamInterface<TreeNodesCase> {};

TEST_P(TreeNodesTest, RootReportsTheNodesOutcomeTickByTick) {
    const auto& c = GetParam();
    Load(R"({"root": )" + c.root + "}");
    // Kept as a std::string so that its size gives the tick count and the comparison is by
    // content, not by pointer.
    const std::string expected = c.statuses;
    EXPECT_EQ(TreeNodesLetters(TickTimes(static_cast<int>(expected.size()))), expected);
}

// The children come as bare JSON objects joined by commas, and the brackets are added here. The
// params must be a whole JSON object; the default "{}" sets nothing.
std::string TreeNodesComposite(const std::string& type, const std::string& children, const std::string& params = "{}") {
    return R"({"type": ")" + type + R"(", "params": )" + params + R"(, "children": [)" + children + "]}";
}

// In JSON a decorator looks like a composite whose list has a single child.
std::string TreeNodesDecorator(const std::string& type, const std::string& child, const std::string& params = "{}") {
    return TreeNodesComposite(type, child, params);
}

// Where a node ends before its row does, the later letters belong to a new run: Repeater with
// count 3 gives RRS and then RRS again. It counts runs whatever their result, so a failing child
// still ends in S. UntilSuccess over "FFS" gives RRS, which works because a script keeps its place
// in its letters across retries. UntilFailure over "SRSF" gives RRRS: both successes are retried,
// and the failure at the end is reported as success.
const TreeNodesCase kTreeNodesCases[] = {
    {"SequenceAllSucceed", TreeNodesComposite("Sequence", TreeNodesScript("a", "S") + "," + TreeNodesScript("b", "S")), "S"},
    {"SequenceStopsAtFailure", TreeNodesComposite("Sequence", TreeNodesScript("a", "F") + "," + TreeNodesScript("b", "S")), "F"},
    {"SequenceWaitsForRunningChild", TreeNodesComposite("Sequence", TreeNodesScript("a", "RRS") + "," + TreeNodesScript("b", "S")), "RRS"},
    {"SelectorTakesFirstSuccess", TreeNodesComposite("Selector", TreeNodesScript("a", "F") + "," + TreeNodesScript("b", "S")), "S"},
    {"SelectorFailsWhenAllFail", TreeNodesComposite("Selector", TreeNodesScript("a", "F") + "," + TreeNodesScript("b", "F")), "F"},
    {"ParallelAllWaitsForEvery", TreeNodesComposite("Parallel", TreeNodesScript("a", "S") + "," + TreeNodesScript("b", "RS")), "RS"},
    {"ParallelAllFailsOnOne", TreeNodesComposite("Parallel", TreeNodesScript("a", "RF") + "," + TreeNodesScript("b", "R")), "RF"},
    {"ParallelAnySucceedsOnOne", TreeNodesComposite("Parallel", TreeNodesScript("a", "R") + "," + TreeNodesScript("b", "RS"), R"({"policy": "any"})"), "RS"},
    {"ParallelAnyFailsWhenAllFail", TreeNodesComposite("Parallel", TreeNodesScript("a", "F") + "," + TreeNodesScript("b", "RF"), R"({"policy": "any"})"), "RF"},
    {"InverterFlipsSuccess", TreeNodesDecorator("Inverter", TreeNodesScript("a", "S")), "F"},
    {"InverterFlipsFailure", TreeNodesDecorator("Inverter", TreeNodesScript("a", "F")), "S"},
    {"InverterKeepsRunning", TreeNodesDecorator("Inverter", TreeNodesScript("a", "RS")), "RF"},
    {"ReturnSuccessHidesFailure", TreeNodesDecorator("ReturnSuccess", TreeNodesScript("a", "RF")), "RS"},
    {"RepeaterCountsRuns", TreeNodesDecorator("Repeater", TreeNodesScript("a", "F"), R"({"count": 3})"), "RRSRRS"},
    {"RepeaterForeverNeverEnds", TreeNodesDecorator("Repeater", TreeNodesScript("a", "S"), R"({"forever": true})"), "RRRRR"},
    {"UntilSuccessRetriesFailures", TreeNodesDecorator("UntilSuccess", TreeNodesScript("a", "FFS")), "RRS"},
    {"UntilFailureRetriesSuccesses", TreeNodesDecorator("UntilFailure", TreeNodesScript("a", "SRSF")), "RRRS"},
};

// The name of each row becomes part of a test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TreeNodesTest, ::testing::ValuesIn(kTreeNodesCases), [](const auto& info) { return std::string(info.param.name); });

class TreeNodesRunTest : public TreeFixture {};

TEST_F(TreeNodesRunTest, FinishedRootStartsAgainAtTheNextTick) {
    Load(R"({"root": )" + TreeNodesComposite("Sequence", TreeNodesScript("a", "S")) + "}");
    EXPECT_EQ(TreeNodesLetters(TickTimes(3)), "SSS");
    EXPECT_EQ(CountEvents("a:start"), 3);
    EXPECT_EQ(CountEvents("a:end"), 3);
    // The tree counts as running even though its root has just finished, which is what lets the
    // next tick start it again.
    EXPECT_TRUE(tree->IsRunning());
}

TEST_F(TreeNodesRunTest, RunningTaskIsStartedOnceAndEndedOnce) {
    Load(R"({"root": )" + TreeNodesScript("a", "RRS") + "}");
    TickTimes(3);
    // Comparing the whole record fixes the order too: awake and reset come before the first start,
    // and end follows the last update directly.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a:awake", "a:reset", "a:start", "a:update", "a:update", "a:update", "a:end"}));
}

TEST_F(TreeNodesRunTest, StopEndsRunningTasksAndTicksDoNothing) {
    Load(R"({"root": )" + TreeNodesComposite("Parallel", TreeNodesScript("a", "R") + "," + TreeNodesScript("b", "R")) + "}");
    Tick();
    tree->StopTree();
    EXPECT_EQ(CountEvents("a:end"), 1);
    EXPECT_EQ(CountEvents("b:end"), 1);
    EXPECT_FALSE(tree->IsRunning());
    // A stopped tree answers a tick with Inactive, and the update count below shows that its tasks
    // were not touched.
    EXPECT_EQ(Tick(), TaskStatus::Inactive);
    EXPECT_EQ(CountEvents("a:update"), 1);
}

TEST_F(TreeNodesRunTest, TreeTicksOnlyWhenAsked) {
    Load(R"({"root": )" + TreeNodesScript("a", "R") + "}");
    // Frames alone must not advance the tree; the first update comes from the explicit Tick below.
    RunFrames(30);
    EXPECT_EQ(CountEvents("a:update"), 0);
    Tick();
    EXPECT_EQ(CountEvents("a:update"), 1);
    // Repeated calls must give the same manager, so callers may keep the pointer from one lookup.
    EXPECT_EQ(BehaviorManager::Find(), BehaviorManager::Find());
}

}  // namespace
