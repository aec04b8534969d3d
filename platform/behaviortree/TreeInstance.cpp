/*
 * Builds a flat array of nodes from a tree asset and evaluates it from the root once per tick.
 * Exec is the single way into a node: it starts the node if needed, updates it and ends it unless
 * it is still running, and composites and decorators call Exec on their children in turn. Children
 * are held as indices into nodes_, which does not change size after construction, so references to
 * nodes stay valid across nested calls. Start and Stop asked during a tick only set flags, which
 * Tick acts on after the walk has unwound. Exceptions from task callbacks are logged and do not
 * leave the tick.
 */
#include "platform/behaviortree/TreeInstance.h"

#include <exception>
#include <string>

#include "platform/behaviortree/SettingsApplier.h"
#include "platform/behaviortree/TaskRegistry.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/behaviortree/TreeReader.h"
#include "platform/core/Debug.h"

namespace Platform::BehaviorTree {

namespace {
std::size_t TreeInstanceCountNodes(const TreeAsset::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children) count += TreeInstanceCountNodes(child);
    return count;
}
}  // namespace

TreeInstance::TreeInstance(std::shared_ptr<const TreeAsset> asset, TreeComponent* owner)
    : asset_(std::move(asset)), owner_(owner) {
    if (!asset_) throw TreeFormatError("", "no tree asset");
    variables_.reserve(asset_->variables.size());
    for (const auto& variable : asset_->variables) {
        if (FindVariable(variable.name)) throw TreeFormatError("variables", "variable \"" + variable.name + "\" appears twice");
        variables_.push_back(std::make_unique<SharedVariable>(variable.name, variable.value));
    }
    const std::size_t count = TreeInstanceCountNodes(asset_->root);
    if (count > TreeReader::kMaxNodes) throw TreeFormatError("root", "more than " + std::to_string(TreeReader::kMaxNodes) + " nodes");
    // Counting first gives one allocation for the whole tree, so Build appends without moving a
    // node already made. A root with two leaves counts 1 + 1 + 1 = 3.
    nodes_.reserve(count);
    Build(asset_->root, 1);
}

// Must not run while ticking_ is set, because Stop would then only set flags;
// TreeComponent::DropInstance sees to that.
TreeInstance::~TreeInstance() { Stop(); }

// Appends the node before its children, so indices follow the tree depth first: a root with
// children A and B, where A has child C, gives root 0, A 1, C 2, B 3.
int TreeInstance::Build(const TreeAsset::Node& source, int depth) {
    if (depth > TreeReader::kMaxDepth) throw TreeFormatError(source.path, "nested deeper than " + std::to_string(TreeReader::kMaxDepth));
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Node& node = nodes_.back();
    node.source = &source;
    auto lookup = [this](std::string_view name) { return FindVariable(name); };
    SettingsApplier applier(source, lookup);
    if (auto kind = NodeTypes::Find(source.type)) {
        node.kind = *kind;
        NodeTypes::Declare(node.kind, applier, node.settings);
        applier.CheckAllUsed();
        if (NodeTypes::IsComposite(node.kind) && source.children.empty()) throw TreeFormatError(source.path, "missing child");
        if (NodeTypes::IsDecorator(node.kind) && source.children.size() != 1)
            throw TreeFormatError(source.path, source.children.empty() ? "missing child" : "a decorator takes one child");
        if (node.kind == NodeKind::Repeater && !node.settings.forever && node.settings.count < 1)
            throw TreeFormatError(source.path, "setting \"count\" is at least 1");
    } else {
        auto factory = TaskRegistry::Find(source.type);
        if (!factory) throw TreeFormatError(source.path, "unknown type \"" + source.type + "\"");
        if (!source.children.empty()) throw TreeFormatError(source.path, "a task takes no children");
        node.task = factory();
        if (!node.task) throw TreeFormatError(source.path, "type \"" + source.type + "\" made no task");
        node.task->tree_ = owner_;
        node.task->name_ = source.name.empty() ? source.type : source.name;
        node.task->DeclareSettings(applier);
        applier.CheckAllUsed();
        node.conditionalChain = node.task->Kind() == TaskKind::Conditional;
    }
    for (const auto& child : source.children) {
        const int childIndex = Build(child, depth + 1);
        nodes_[index].children.push_back(childIndex);
    }
    Node& built = nodes_[index];
    // Done after the child is built, since its flag is copied up: an Inverter over a conditional
    // can be re-checked, an Inverter over a Sequence cannot.
    if (NodeTypes::IsDecorator(built.kind)) built.conditionalChain = nodes_[built.children[0]].conditionalChain;
    return index;
}

SharedVariable* TreeInstance::FindVariable(std::string_view name) const {
    for (const auto& variable : variables_)
        if (variable->Name() == name) return variable.get();
    return nullptr;
}

// Call only from a catch block and for a node with a task: the text comes from the exception being
// handled.
void TreeInstance::LogThrown(const Node& node, const char* step) const {
    Platform::Core::Debug::LogError("[BehaviorTree] " + node.source->path + " (" + node.task->Name() + ") threw in " + step + ": " +
                                        Platform::Core::Debug::MessageOf(std::current_exception()),
                                    owner_);
}

void TreeInstance::Awake() {
    for (auto& node : nodes_) {
        if (!node.task) continue;
        try {
            node.task->OnAwake();
        } catch (...) {
            LogThrown(node, "OnAwake");
        }
    }
}

void TreeInstance::ResetSettings(Node& node) {
    // Unbind first so that a default written through a setting lands in the task, not a variable.
    const TreeAsset::Node none;
    SettingsApplier unbind(none, nullptr);
    node.task->DeclareSettings(unbind);
    try {
        node.task->OnReset();
    } catch (...) {
        LogThrown(node, "OnReset");
    }
    // Params go in last so that they win over the defaults OnReset has just written.
    SettingsApplier apply(*node.source, [this](std::string_view name) { return FindVariable(name); });
    node.task->DeclareSettings(apply);
}

// During a tick the last request wins: Stop then Start restarts the tree, Start then Stop leaves
// it stopped. Outside a tick, Stop comes before ResetSettings so that OnEnd still sees the
// settings its task ran with.
void TreeInstance::Start() {
    if (ticking_) {
        halted_ = true;
        restartAfter_ = true;
        return;
    }
    Stop();
    for (auto& node : nodes_)
        if (node.task) ResetSettings(node);
    running_ = true;
}

void TreeInstance::Stop() {
    if (ticking_) {
        halted_ = true;
        restartAfter_ = false;
        return;
    }
    if (!nodes_.empty()) AbortNode(0);
    running_ = false;
    status_ = TaskStatus::Inactive;
}

TaskStatus TreeInstance::Tick() {
    if (!running_ || ticking_) return status_;
    ticking_ = true;
    const TaskStatus status = Exec(0);
    ticking_ = false;
    if (!halted_) {
        status_ = status;
        return status_;
    }
    halted_ = false;
    // Both flags are cleared by now; with ticking_ still set, Stop would only ask for another
    // halt. Stop leaves status_ at Inactive, so a halted tick returns Inactive even when the tree
    // restarts.
    Stop();
    if (restartAfter_) {
        restartAfter_ = false;
        Start();
    }
    return status_;
}

// Tick does not look at paused_; it is TreeComponent::Tick that skips a disabled component.
void TreeInstance::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (auto& node : nodes_) {
        if (!node.task || !node.running) continue;
        try {
            node.task->OnPause(paused);
        } catch (...) {
            LogThrown(node, "OnPause");
        }
    }
}

TaskStatus TreeInstance::Exec(int index) {
    // After a halt request nodes neither start nor update. This Failure only lets the callers
    // unwind, and Tick discards the root's result.
    if (halted_) return TaskStatus::Failure;
    if (!nodes_[index].running) StartNode(index);
    const TaskStatus status = UpdateNode(index);
    if (status != TaskStatus::Running) EndNode(index);
    nodes_[index].status = status;
    return status;
}

void TreeInstance::StartNode(int index) {
    Node& node = nodes_[index];
    node.running = true;
    node.current = 0;
    node.repeats = 0;
    // Results of the parent's previous run must go: a Parallel would take them as finished
    // children, and the re-checks would compare against them.
    for (int child : node.children) nodes_[child].status = TaskStatus::Inactive;
    if (node.task) {
        node.startFailed = false;
        try {
            node.task->OnStart();
        } catch (...) {
            LogThrown(node, "OnStart");
            // UpdateNode then reports Failure without calling OnUpdate, and Exec still calls
            // OnEnd.
            node.startFailed = true;
        }
    }
}

void TreeInstance::EndNode(int index) {
    Node& node = nodes_[index];
    // Cleared before OnEnd, so a task that calls Stop from there outside a tick is not ended
    // twice.
    node.running = false;
    if (!node.task) return;
    try {
        node.task->OnEnd();
    } catch (...) {
        LogThrown(node, "OnEnd");
    }
}

// Children end before their parent. A node that is not running keeps its status, so a finished
// child's result survives.
void TreeInstance::AbortNode(int index) {
    Node& node = nodes_[index];
    if (!node.running) return;
    for (int child : node.children) AbortNode(child);
    EndNode(index);
    nodes_[index].status = TaskStatus::Inactive;
}

// Runs a finished conditional again. A final result is stored by Exec and becomes the value the
// next check compares with. If the conditional answers Running, it is aborted and its old status
// restored: one that was Success still counts as Success.
TaskStatus TreeInstance::Recheck(int index) {
    const TaskStatus before = nodes_[index].status;
    const TaskStatus now = Exec(index);
    if (now != TaskStatus::Running) return now;
    // A conditional that wants more ticks tells nothing new.
    AbortNode(index);
    nodes_[index].status = before;
    return before;
}

// Looks at direct children only, and skips those the composite's last run did not reach. It stops
// at the first change, leaving later conditionals for another pass.
bool TreeInstance::ConditionsChanged(int index) {
    for (int child : nodes_[index].children) {
        const Node& node = nodes_[child];
        if (!node.conditionalChain || node.status == TaskStatus::Inactive || node.running) continue;
        const TaskStatus before = node.status;
        if (Recheck(child) != before) return true;
    }
    return false;
}

TaskStatus TreeInstance::UpdateNode(int index) {
    Node& node = nodes_[index];
    switch (node.kind) {
        case NodeKind::Task: {
            if (node.startFailed) return TaskStatus::Failure;
            TaskStatus status = TaskStatus::Failure;
            try {
                status = node.task->OnUpdate();
            } catch (...) {
                LogThrown(node, "OnUpdate");
                return TaskStatus::Failure;
            }
            // Passed on, Inactive would match neither test in UpdateSerial, and the composite
            // would step past this task.
            return status == TaskStatus::Inactive ? TaskStatus::Failure : status;
        }
        case NodeKind::Sequence:
        case NodeKind::Selector: return UpdateSerial(index);
        case NodeKind::Parallel: return UpdateParallel(index);
        case NodeKind::Inverter: {
            const TaskStatus status = Exec(node.children[0]);
            if (status == TaskStatus::Success) return TaskStatus::Failure;
            if (status == TaskStatus::Failure) return TaskStatus::Success;
            return status;
        }
        case NodeKind::ReturnSuccess:
            return Exec(node.children[0]) == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
        case NodeKind::Repeater: {
            if (Exec(node.children[0]) == TaskStatus::Running) return TaskStatus::Running;
            Node& self = nodes_[index];
            ++self.repeats;
            // Failed runs of the child count too. With count 3 and a child that finishes in each
            // tick, the results are Running, Running, Success.
            if (!self.settings.forever && self.repeats >= self.settings.count) return TaskStatus::Success;
            return TaskStatus::Running;  // the next run starts at the next tick
        }
        case NodeKind::UntilSuccess:
            return Exec(node.children[0]) == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
        case NodeKind::UntilFailure:
            return Exec(node.children[0]) == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
    }
    return TaskStatus::Failure;
}

TaskStatus TreeInstance::UpdateSerial(int index) {
    const bool sequence = nodes_[index].kind == NodeKind::Sequence;
    const auto& children = nodes_[index].children;
    const int count = static_cast<int>(children.size());
    const int current = nodes_[index].current;
    if (current < count && nodes_[children[current]].running) {
        // A branch runs from an earlier tick: the conditionals before it may cut it short.
        for (int j = 0; j < current; ++j) {
            const int child = children[j];
            const Node& earlier = nodes_[child];
            if (nodes_[index].settings.abort == AbortType::Self && earlier.conditionalChain && earlier.status != TaskStatus::Inactive) {
                const TaskStatus before = earlier.status;
                const TaskStatus now = Recheck(child);
                if (now == before) continue;
                // In a Sequence with Self whose children are a conditional and an action, the
                // conditional going from Success to Failure ends the running action and fails the
                // Sequence in the same tick.
                AbortNode(children[current]);
                nodes_[index].current = j;
                // Earlier children all passed; one that changed ends this composite.
                return now;
            }
            if (NodeTypes::IsComposite(earlier.kind) && earlier.settings.abort == AbortType::Lower && ConditionsChanged(child)) {
                AbortNode(children[current]);
                // Goes back to the branch whose conditions changed. In a Selector running child 2,
                // a change under child 0 aborts child 2 and the loop below starts child 0 in this
                // tick; its conditionals run once more as part of that start.
                nodes_[index].current = j;
                break;
            }
        }
    }
    // Several children can finish in one tick. Success, Success, Running leaves current at 2, and
    // the next tick resumes there.
    while (nodes_[index].current < count) {
        const TaskStatus status = Exec(children[nodes_[index].current]);
        if (status == TaskStatus::Running) return status;
        if (sequence && status == TaskStatus::Failure) return status;
        if (!sequence && status == TaskStatus::Success) return status;
        ++nodes_[index].current;
    }
    return sequence ? TaskStatus::Success : TaskStatus::Failure;
}

// Gives each child its turn before deciding, so an early failure does not keep later ones from
// running in that tick. Finished children keep their result unless Self re-checks them. With
// Success, Running and Failure, policy All gives Failure and the other policy Success; either way
// the running child is aborted.
TaskStatus TreeInstance::UpdateParallel(int index) {
    const auto& children = nodes_[index].children;
    const bool recheck = nodes_[index].settings.abort == AbortType::Self;
    int successes = 0;
    int failures = 0;
    for (int child : children) {
        const Node& node = nodes_[child];
        TaskStatus status = node.status;
        if (node.running || node.status == TaskStatus::Inactive) status = Exec(child);
        else if (recheck && node.conditionalChain) status = Recheck(child);
        if (status == TaskStatus::Success) ++successes;
        else if (status == TaskStatus::Failure) ++failures;
    }
    const int count = static_cast<int>(children.size());
    TaskStatus result = TaskStatus::Running;
    if (nodes_[index].settings.policy == ParallelPolicy::All) {
        if (failures > 0) result = TaskStatus::Failure;
        else if (successes == count) result = TaskStatus::Success;
    } else {
        if (successes > 0) result = TaskStatus::Success;
        else if (failures == count) result = TaskStatus::Failure;
    }
    if (result != TaskStatus::Running)
        for (int child : children) AbortNode(child);
    return result;
}

}  // namespace Platform::BehaviorTree
