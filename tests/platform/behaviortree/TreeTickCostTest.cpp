/*
 * Checks that ticking a warmed-up tree makes no heap allocation. AddressSanitizer's malloc hook
 * counts allocations while a flag is up, and the test raises that flag just around each tick. Two
 * small tasks that record nothing replace the usual scripted ones, so their bookkeeping does not
 * disturb the count. In builds without the hooks the test is skipped.
 */
#include <atomic>
#include <string>

#include "tests/platform/behaviortree/BehaviorTreeTestTasks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test is nested because a preprocessor without __has_feature could not parse its use
// in the same condition.
#define TREE_TICK_COST_HOOKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TREE_TICK_COST_HOOKS 1
#endif

// Not every compiler ships the sanitizer's headers (GCC's come apart from it).
#if defined(TREE_TICK_COST_HOOKS) && !__has_include(<sanitizer/allocator_interface.h>)
#undef TREE_TICK_COST_HOOKS
#endif
#ifdef TREE_TICK_COST_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

namespace {

using namespace Orvik::Testing::BehaviorTreeTest;

#ifdef TREE_TICK_COST_HOOKS
// Per thread, so allocations made by other threads during a tick are not counted.
thread_local bool treeTickCostCounting = false;
std::atomic<int> treeTickCostAllocations{0};

// Runs inside the allocator for every allocation in the process, so it must not allocate anything
// itself.
void TreeTickCostOnMalloc(const volatile void*, std::size_t) {
    if (treeTickCostCounting) ++treeTickCostAllocations;
}
// Does nothing, but the hooks are installed as a pair.
void TreeTickCostOnFree(const volatile void*) {}
#endif

// Tasks that keep no record, so that only the runtime's own work is counted.
class TreeTickCostFlag : public Conditional {
public:
    // Shared, because the tree below binds this setting to the variable Seen.
    void DeclareSettings(TaskSettings& settings) override { settings.Shared("value", value); }
    TaskStatus OnUpdate() override { return value.Value() ? TaskStatus::Success : TaskStatus::Failure; }
    SharedBool value = true;
};

class TreeTickCostStep : public Action {
public:
    void DeclareSettings(TaskSettings& settings) override { settings.Fixed("ticks", ticks); }
    // Refilled at each start, so a repeated run takes its full number of ticks again.
    void OnStart() override { left_ = ticks; }
    // With ticks at 3 the counter goes 2, 1, 0, giving Running, Running, Success. A value of 1 or
    // less succeeds at the first update.
    TaskStatus OnUpdate() override { return --left_ > 0 ? TaskStatus::Running : TaskStatus::Success; }
    std::int32_t ticks = 3;

private:
    std::int32_t left_ = 0;
};

class TreeTickCostTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        // The types must be registered before a tree that names them is loaded, and they are
        // removed again so that other tests do not see them.
        TaskRegistry::Register<TreeTickCostFlag>("CostFlag");
        TaskRegistry::Register<TreeTickCostStep>("CostStep");
    }
    void TearDown() override {
        TaskRegistry::Unregister("CostFlag");
        TaskRegistry::Unregister("CostStep");
        TreeFixture::TearDown();
    }
};

TEST_F(TreeTickCostTest, SteadyTicksAllocateNothing) {
#ifndef TREE_TICK_COST_HOOKS
    GTEST_SKIP() << "needs the sanitizer's allocation hooks";
#else
    // A static, so repeating the test in one process does not install the hooks again. The call
    // returns 0 on failure.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(TreeTickCostOnMalloc, TreeTickCostOnFree) != 0;
    ASSERT_TRUE(installed);
    Load(R"({"variables": [{"name": "Seen", "type": "bool"}, {"name": "Pause", "type": "float", "value": 0.05}],
      "root": {"type": "Selector", "children": [
        {"type": "Sequence", "params": {"abort": "lower"}, "children": [
          {"type": "CostFlag", "params": {"value": {"var": "Seen"}}},
          {"type": "Parallel", "params": {"policy": "any"}, "children": [
            {"type": "CostStep", "params": {"ticks": 4}},
            {"type": "Wait", "params": {"waitTime": {"var": "Pause"}}}]}]},
        {"type": "Sequence", "params": {"abort": "self"}, "children": [
          {"type": "Inverter", "children": [{"type": "CostFlag", "params": {"value": {"var": "Seen"}}}]},
          {"type": "Repeater", "params": {"count": 3}, "children": [{"type": "CostStep", "params": {"ticks": 2}}]},
          {"type": "UntilSuccess", "children": [{"type": "CostStep"}]}]}]}})");
    auto* manager = BehaviorManager::Find();  // found once, as the brains do
    for (int i = 0; i < 20; ++i) manager->Tick(tree);  // warm: every node has run once
    int ticks = 0;
    for (int round = 0; round < 200; ++round) {
        // Flips Seen every seventh round: round 0 sets true, 7 false, 14 true. Steady ticks and
        // ticks that switch branches are thus both measured.
        if (round % 7 == 0) tree->SetVariable("Seen", round % 2 == 0);
        // Lets time pass for the Wait, outside the counted stretch, so that work done by the frame
        // itself is not charged to the tick.
        RunFrames(1);
        treeTickCostAllocations = 0;
        treeTickCostCounting = true;
        manager->Tick(tree);
        // Lowered before the assertion, whose own allocations must not count.
        treeTickCostCounting = false;
        ++ticks;
        ASSERT_EQ(treeTickCostAllocations.load(), 0) << "tick " << ticks;
    }
#endif
}

}  // namespace
