/*
 * Drives small trees tick by tick and flips the bool variable Gate in between, to pin down when a
 * composite's abort setting cuts a running branch short. Two of the trees are JSON texts with a
 * '%' in place of the abort mode, so the same tree can be run under different modes. Each test
 * reads the outcome from the root status that Tick returns, from counts of recorded events such as
 * "work:start" and "work:end", or from both.
 */
#include <string>

#include "tests/platform/behaviortree/BehaviorTreeTestTasks.h"

namespace {

using namespace Orvik::Testing::BehaviorTreeTest;

class TreeAbortTest : public TreeFixture {
protected:
    // Needs a loaded tree that declares a bool named Gate, because SetVariable throws for an
    // unknown name or another kind.
    void SetGate(bool open) { tree->SetVariable("Gate", open); }
};

constexpr const char* kTreeAbortSelf = R"({"variables": [{"name": "Gate", "type": "bool", "value": true}],
  "root": {"type": "Sequence", "params": {"abort": "%"}, "children": [
    {"type": "Flag", "params": {"value": {"var": "Gate"}}},
    {"type": "Script", "params": {"id": "work", "results": "R"}}]}})";

// The text is taken by value, so the shared constant stays unchanged. It must hold a '%': without
// one, find returns npos and replace throws std::out_of_range.
std::string TreeAbortWith(std::string text, const std::string& abort) {
    text.replace(text.find('%'), 1, abort);
    return text;
}

TEST_F(TreeAbortTest, SelfAbortEndsTheRunningBranchWhenItsConditionTurns) {
    Load(TreeAbortWith(kTreeAbortSelf, "self"));
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EXPECT_EQ(Tick(), TaskStatus::Running);  // unchanged condition: the branch goes on
    EXPECT_EQ(CountEvents("work:start"), 1);
    // The Flag has already succeeded and the sequence has moved on to work, so this change shows
    // up only if the finished condition is evaluated again.
    SetGate(false);
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_EQ(CountEvents("work:end"), 1);
    EXPECT_EQ(CountEvents("work:update"), 2);  // not updated on the tick that aborted it
}

TEST_F(TreeAbortTest, WithoutAbortTheRunningBranchIgnoresItsCondition) {
    Load(TreeAbortWith(kTreeAbortSelf, "none"));
    Tick();
    SetGate(false);
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EXPECT_EQ(CountEvents("work:end"), 0);
    // The one update comes from the first tick; with "none" the finished condition is not
    // evaluated again while work runs.
    EXPECT_EQ(CountEvents("flag:update"), 1);
}

TEST_F(TreeAbortTest, SelfAbortSeesThroughAnInverter) {
    // Gate starts false here, so the Inverter turns the Flag's failure into success and work can
    // start. Opening the gate then makes the inverted condition fail.
    Load(R"({"variables": [{"name": "Gate", "type": "bool", "value": false}],
      "root": {"type": "Sequence", "params": {"abort": "self"}, "children": [
        {"type": "Inverter", "children": [{"type": "Flag", "params": {"value": {"var": "Gate"}}}]},
        {"type": "Script", "params": {"id": "work", "results": "R"}}]}})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    SetGate(true);
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_EQ(CountEvents("work:end"), 1);
}

constexpr const char* kTreeAbortLower = R"({"variables": [{"name": "Gate", "type": "bool", "value": false}],
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "params": {"abort": "%"}, "children": [
      {"type": "Flag", "params": {"value": {"var": "Gate"}}},
      {"type": "Script", "params": {"id": "urgent", "results": "R"}}]},
    {"type": "Script", "params": {"id": "idle", "results": "R"}}]}})";

TEST_F(TreeAbortTest, LowerAbortInterruptsALowerPriorityBranch) {
    Load(TreeAbortWith(kTreeAbortLower, "lower"));
    Tick();
    EXPECT_EQ(CountEvents("idle:start"), 1);
    // The condition is evaluated with the same result as before, so idle must keep running.
    Tick();
    EXPECT_EQ(CountEvents("idle:end"), 0);
    SetGate(true);
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EXPECT_EQ(CountEvents("idle:end"), 1);
    EXPECT_EQ(CountEvents("urgent:start"), 1);
    // The urgent branch is started and updated within the same tick that ends idle, so no tick is
    // lost in the switch.
    EXPECT_EQ(CountEvents("urgent:update"), 1);
}

TEST_F(TreeAbortTest, LowerAbortLeavesItsOwnRunningBranchAlone) {
    Load(TreeAbortWith(kTreeAbortLower, "lower"));
    // With the gate open from the start, urgent is the running branch and idle has not been
    // started. Closing the gate must then change nothing, as "lower" acts on branches to the right
    // of its own.
    SetGate(true);
    Tick();
    SetGate(false);
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EXPECT_EQ(CountEvents("urgent:end"), 0);
    EXPECT_EQ(CountEvents("idle:start"), 0);
}

TEST_F(TreeAbortTest, SelfAbortDoesNotReachLowerBranches) {
    Load(TreeAbortWith(kTreeAbortLower, "self"));
    Tick();
    // At this point idle runs and the sequence has already failed, so its "self" mode has no
    // running branch to act on.
    SetGate(true);
    Tick();
    EXPECT_EQ(CountEvents("idle:end"), 0);
    EXPECT_EQ(CountEvents("urgent:start"), 0);
}

TEST_F(TreeAbortTest, ParallelWithSelfAbortFailsWhenAFinishedConditionTurns) {
    Load(R"({"variables": [{"name": "Gate", "type": "bool", "value": true}],
      "root": {"type": "Parallel", "params": {"abort": "self"}, "children": [
        {"type": "Flag", "params": {"value": {"var": "Gate"}}},
        {"type": "Script", "params": {"id": "work", "results": "R"}}]}})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    // The Flag finished with success on the first tick; the Parallel is kept Running by work
    // alone.
    EXPECT_EQ(Tick(), TaskStatus::Running);
    SetGate(false);
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_EQ(CountEvents("work:end"), 1);
}

}  // namespace
