#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::BehaviorTree {

class TaskSettings;

// What a node of a tree is: one of the runtime's composites or decorators, or a registered task.
enum class NodeKind { Sequence, Selector, Parallel, Inverter, Repeater, UntilSuccess, UntilFailure, ReturnSuccess, Task };

// Which running branch a composite's conditionals may cut short when their result changes: none,
// its own (later children), or lower-priority siblings after it.
enum class AbortType : std::int32_t { None = 0, Self = 1, Lower = 2 };
enum class ParallelPolicy : std::int32_t { All = 0, Any = 1 };

// The settings of the runtime's own nodes, read from "params" like a task's.
struct NodeSettings {
    AbortType abort = AbortType::None;
    ParallelPolicy policy = ParallelPolicy::All;
    std::int32_t count = 1;
    bool forever = false;
};

// The runtime's composites and decorators by their type names.
class NodeTypes {
public:
    // Nothing for a type that is not built in (a task, or unknown).
    static std::optional<NodeKind> Find(std::string_view type);
    static bool IsComposite(NodeKind kind) {
        return kind == NodeKind::Sequence || kind == NodeKind::Selector || kind == NodeKind::Parallel;
    }
    static bool IsDecorator(NodeKind kind) { return !IsComposite(kind) && kind != NodeKind::Task; }
    static void Declare(NodeKind kind, TaskSettings& settings, NodeSettings& values);
};

}  // namespace Platform::BehaviorTree
