/*
 * Covers what happens to tasks around the ticks: pausing, throwing, restarting, stopping from
 * inside, swapping the asset and destroying the owner. The tests compare counts of the events that
 * Script tasks record, and two of them also capture the log. Setting an asset builds an instance
 * and wakes its tasks, while StartTree is a separate step that can be repeated on the same
 * instance.
 */
#include <string>

#include "platform/core/Debug.h"
#include "tests/platform/behaviortree/BehaviorTreeTestTasks.h"

namespace {

using namespace Orvik::Testing::BehaviorTreeTest;

class TreeLifecycleTest : public TreeFixture {};

TEST_F(TreeLifecycleTest, DisablingPausesRunningTasksAndEnablingResumesThem) {
    Load(R"({"root": {"type": "Parallel", "children": [
      {"type": "Script", "params": {"id": "a", "results": "R"}},
      {"type": "Script", "params": {"id": "done", "results": "S"}}]}})");
    Tick();
    tree->SetEnabled(false);
    EXPECT_EQ(CountEvents("a:pause"), 1);
    EXPECT_EQ(CountEvents("done:pause"), 0);  // finished tasks hear nothing
    // The tree is disabled, so this tick must not reach the task and the update count stays at 1.
    Tick();
    EXPECT_EQ(CountEvents("a:update"), 1);
    tree->SetEnabled(true);
    EXPECT_EQ(CountEvents("a:resume"), 1);
    Tick();
    EXPECT_EQ(CountEvents("a:update"), 2);
}

TEST_F(TreeLifecycleTest, WaitDoesNotCountPausedTime) {
    Load(R"({"root": {"type": "Wait", "params": {"waitTime": 1}}})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    tree->SetEnabled(false);
    RunFrames(120);  // two seconds paused
    tree->SetEnabled(true);
    EXPECT_EQ(Tick(), TaskStatus::Running);
    // At 60 frames a second, 50 frames are about 0.83 s, short of the waitTime of 1 s. The 15 that
    // follow make 65, about 1.08 s. Had the two paused seconds been counted, the Wait would have
    // ended earlier.
    RunFrames(50);
    EXPECT_EQ(Tick(), TaskStatus::Running);
    RunFrames(15);
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

TEST_F(TreeLifecycleTest, ThrowingTaskIsLoggedWithItsPathAndFailsWhileTheTreeGoesOn) {
    Platform::Core::LogCapture log;
    Load(R"({"root": {"type": "Selector", "children": [
      {"type": "Script", "name": "Broken", "params": {"id": "bad", "results": "T"}},
      {"type": "Script", "params": {"id": "good", "results": "S"}}]}})");
    // The exception counts as a failure of the first child, so the Selector goes on to "good".
    EXPECT_EQ(Tick(), TaskStatus::Success);
    // The log gives the node's path and, in parentheses, its name. A node without a name shows its
    // type instead, as in the "root (Script)" of the next test.
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "root/children[0] (Broken)"));
    EXPECT_TRUE(log.Contains("update broke"));
    // A task that throws in its update still gets its end event.
    EXPECT_EQ(CountEvents("bad:end"), 1);
    EXPECT_EQ(Tick(), TaskStatus::Success);  // and again at the next tick
    EXPECT_EQ(log.Count("update broke"), 2);
}

TEST_F(TreeLifecycleTest, TaskThatThrowsOnStartFailsWithoutUpdate) {
    Platform::Core::LogCapture log;
    Load(R"({"root": {"type": "Script", "params": {"id": "bad", "throwOnStart": true}}})");
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_EQ(CountEvents("bad:update"), 0);
    EXPECT_TRUE(log.Contains("root (Script) threw in OnStart: start refused"));
}

TEST_F(TreeLifecycleTest, TasksWakeOncePerLoad) {
    const auto asset = TreeReader::Parse(R"({"root": {"type": "Script", "params": {"id": "a", "results": "R"}}})");
    tree->SetAsset(asset);
    tree->StartTree();
    Tick();
    tree->StopTree();
    // Stopping and starting reuses the instance, so the tasks are not woken again.
    tree->StartTree();
    EXPECT_EQ(CountEvents("a:awake"), 1);
    Tick();
    tree->SetAsset(asset);  // a new instance: the running task ends, the new one wakes
    // One end comes from StopTree and the other from replacing the asset while the task was
    // running.
    EXPECT_EQ(CountEvents("a:end"), 2);
    EXPECT_EQ(CountEvents("a:awake"), 2);
    // A new asset does not start by itself; it waits for StartTree.
    EXPECT_FALSE(tree->IsRunning());
}

TEST_F(TreeLifecycleTest, StartingAgainRestoresTheNodesParams) {
    Load(R"({"root": {"type": "Script", "params": {"id": "a", "results": "A", "amount": 5}}})");
    Tick();
    Tick();
    // Under "A" each update adds one to the amount: 5 becomes 6, then 7.
    EXPECT_EQ(CountEvents("a:amount=7"), 1);
    tree->StartTree();
    Tick();
    // The restart puts the amount back to 5, so 6 is recorded a second time. Without that the
    // third update would record 8.
    EXPECT_EQ(CountEvents("a:amount=6"), 2);
}

// The '%' becomes the letter that tells stopper what to do to its own tree. The task side stands
// first, so it is already running when stopper acts, and next stands behind stopper, so it would
// be started if the tick wrongly went on.
constexpr const char* kTreeLifecycleSelfStop = R"({"root": {"type": "Parallel", "children": [
  {"type": "Script", "params": {"id": "side", "results": "R"}},
  {"type": "Sequence", "children": [
    {"type": "Script", "params": {"id": "stopper", "results": "%"}},
    {"type": "Script", "params": {"id": "next", "results": "R"}}]}]}})";

TEST_F(TreeLifecycleTest, TaskStoppingItsTreeEndsEveryTaskOnceAndStartsNoMore) {
    std::string text = kTreeLifecycleSelfStop;
    text.replace(text.find('%'), 1, "X");
    Load(text);
    Tick();
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(CountEvents("stopper:end"), 1);
    EXPECT_EQ(CountEvents("side:end"), 1);
    EXPECT_EQ(CountEvents("next:start"), 0);
    EXPECT_EQ(Tick(), TaskStatus::Inactive);
}

TEST_F(TreeLifecycleTest, TaskReplacingItsTreesAssetLeavesTheOldInstanceSafely) {
    std::string text = kTreeLifecycleSelfStop;
    text.replace(text.find('%'), 1, "N");
    Load(text);
    Tick();  // the ticking instance is dropped under its own feet
    EXPECT_EQ(CountEvents("side:end"), 1);
    EXPECT_EQ(CountEvents("stopper:end"), 1);
    EXPECT_EQ(CountEvents("next:start"), 0);
    // One awake belongs to the old instance and one to its replacement, which was built during the
    // tick.
    EXPECT_EQ(CountEvents("side:awake"), 2);
    EXPECT_FALSE(tree->IsRunning());
    tree->StartTree();
    Tick();
    // The old instance started side once, and the new one starts it once more.
    EXPECT_EQ(CountEvents("side:start"), 2);
}

TEST_F(TreeLifecycleTest, DestroyingTheObjectEndsRunningTasks) {
    Load(R"({"root": {"type": "Script", "params": {"id": "a", "results": "R"}}})");
    Tick();
    Platform::Core::Object::Destroy(object);
    // The end event is looked for after one more frame, not straight after Destroy.
    RunFrames(1);
    EXPECT_EQ(CountEvents("a:end"), 1);
}

}  // namespace
