/*
 * Gives shared variables their starting values and guards their kind. The kind is not stored
 * separately but is the index of the variant's active alternative, so SetValue has to refuse any
 * value that would change that index.
 */
#include "platform/behaviortree/SharedVariable.h"

#include <stdexcept>
#include <utility>

namespace Platform::BehaviorTree {

std::string_view VariableKindName(VariableKind kind) {
    switch (kind) {
        case VariableKind::Object: return "object";
        case VariableKind::Float: return "float";
        case VariableKind::Bool: return "bool";
        case VariableKind::Int: return "int";
        case VariableKind::String: return "string";
    }
    // Reached only by a number outside the enumeration, for instance one made by a cast.
    return "unknown";
}

namespace {
// Each branch must produce the alternative at its kind's own index, or the new variable would
// report a different kind.
VariableValue DefaultOf(VariableKind kind) {
    switch (kind) {
        case VariableKind::Object: return ObjectValue{};
        case VariableKind::Float: return 0.0f;
        case VariableKind::Bool: return false;
        case VariableKind::Int: return std::int32_t{0};
        case VariableKind::String: return std::string{};
    }
    throw std::invalid_argument("unknown variable kind");
}
}  // namespace

SharedVariable::SharedVariable(std::string name, VariableKind kind) : name_(std::move(name)), value_(DefaultOf(kind)) {}

SharedVariable::SharedVariable(std::string name, VariableValue value) : name_(std::move(name)), value_(std::move(value)) {}

void SharedVariable::SetValue(VariableValue value) {
    // No conversion takes place: an int (index 3) given to a float variable (index 1) throws
    // "holds float, not int", and the old value stays.
    if (value.index() != value_.index()) {
        throw std::invalid_argument("variable \"" + name_ + "\" holds " + std::string(VariableKindName(Kind())) + ", not " +
                                    std::string(VariableKindName(static_cast<VariableKind>(value.index()))));
    }
    value_ = std::move(value);
}

}  // namespace Platform::BehaviorTree
