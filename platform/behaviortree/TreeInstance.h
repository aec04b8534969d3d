#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/behaviortree/NodeTypes.h"
#include "platform/behaviortree/SharedVariable.h"
#include "platform/behaviortree/Task.h"
#include "platform/behaviortree/TaskStatus.h"
#include "platform/behaviortree/TreeAsset.h"

namespace Platform::BehaviorTree {

class TreeComponent;

// One running copy of a tree asset: its variables, its task objects and the state of every node.
// Nodes sit in one array made at load, so a tick walks them without allocating.
class TreeInstance {
public:
    // Throws TreeFormatError for a node the runtime cannot build (unknown type, wrong children or
    // params); the asset is kept alive for the node paths.
    TreeInstance(std::shared_ptr<const TreeAsset> asset, TreeComponent* owner);
    // Ends the running tasks.
    ~TreeInstance();
    TreeInstance(const TreeInstance&) = delete;
    TreeInstance& operator=(const TreeInstance&) = delete;

    // OnAwake of every task, once.
    void Awake();
    // From the root again: running tasks end, every task's settings go back to its defaults and
    // the node's params. Asked by a task during a tick, both take effect when the tick ends; until
    // then no further node starts.
    void Start();
    void Stop();
    bool IsTicking() const { return ticking_; }
    bool IsRunning() const { return running_; }
    TaskStatus Status() const { return status_; }
    // Nothing unless started. A root that finished starts again at the next tick.
    TaskStatus Tick();
    // Running tasks hear of it once per change.
    void Pause(bool paused);

    SharedVariable* FindVariable(std::string_view name) const;

private:
    struct Node {
        NodeKind kind = NodeKind::Task;
        NodeSettings settings;
        std::unique_ptr<Task> task;
        const TreeAsset::Node* source = nullptr;
        std::vector<int> children;
        TaskStatus status = TaskStatus::Inactive;  // of its last run (Inactive: not run since its parent started)
        bool running = false;
        bool startFailed = false;
        bool conditionalChain = false;  // a conditional, alone or under decorators: cheap to re-check
        int current = 0;                // composites: the child being run
        std::int32_t repeats = 0;       // Repeater: finished runs of the child
    };

    int Build(const TreeAsset::Node& source, int depth);
    TaskStatus Exec(int index);
    void StartNode(int index);
    TaskStatus UpdateNode(int index);
    TaskStatus UpdateSerial(int index);
    TaskStatus UpdateParallel(int index);
    void EndNode(int index);
    void AbortNode(int index);
    TaskStatus Recheck(int index);
    bool ConditionsChanged(int index);
    void ResetSettings(Node& node);
    void LogThrown(const Node& node, const char* step) const;

    std::shared_ptr<const TreeAsset> asset_;
    TreeComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<SharedVariable>> variables_;
    std::vector<Node> nodes_;  // nodes_[0] is the root
    bool running_ = false;
    bool paused_ = false;
    bool ticking_ = false;
    bool halted_ = false;      // a stop was asked during the tick
    bool restartAfter_ = false;  // and a start after it
    TaskStatus status_ = TaskStatus::Inactive;
};

}  // namespace Platform::BehaviorTree
