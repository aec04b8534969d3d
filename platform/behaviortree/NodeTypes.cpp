/*
 * Turns the built-in type names of the tree format into node kinds and declares the settings those
 * kinds take. Declare works with any TaskSettings, so the same calls can record a schema or fill
 * in a NodeSettings.
 */
#include "platform/behaviortree/NodeTypes.h"

#include "platform/behaviortree/TaskSettings.h"

namespace Platform::BehaviorTree {

std::optional<NodeKind> NodeTypes::Find(std::string_view type) {
    if (type == "Sequence") return NodeKind::Sequence;
    if (type == "Selector") return NodeKind::Selector;
    if (type == "Parallel") return NodeKind::Parallel;
    if (type == "Inverter") return NodeKind::Inverter;
    if (type == "Repeater") return NodeKind::Repeater;
    if (type == "UntilSuccess") return NodeKind::UntilSuccess;
    if (type == "UntilFailure") return NodeKind::UntilFailure;
    if (type == "ReturnSuccess") return NodeKind::ReturnSuccess;
    return std::nullopt;
}

// Kinds without a branch here declare nothing, so SettingsApplier::CheckAllUsed rejects any param
// on an Inverter, for example.
void NodeTypes::Declare(NodeKind kind, TaskSettings& settings, NodeSettings& values) {
    // The names follow AbortType's numbering: "lower" is at index 2, which is AbortType::Lower.
    if (IsComposite(kind)) settings.Fixed("abort", values.abort, {"none", "self", "lower"});
    if (kind == NodeKind::Parallel) settings.Fixed("policy", values.policy, {"all", "any"});
    if (kind == NodeKind::Repeater) {
        settings.Fixed("count", values.count);
        settings.Fixed("forever", values.forever);
    }
}

}  // namespace Platform::BehaviorTree
