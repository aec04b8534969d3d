#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Platform::BehaviorTree {

// The kinds a tree's shared variable can hold; the names are the tree format's.
enum class VariableKind { Object = 0, Float = 1, Bool = 2, Int = 3, String = 4 };

// "object", "float", "bool", "int", "string".
std::string_view VariableKindName(VariableKind kind);

using ObjectValue = Platform::Core::Ref<Platform::Core::GameObject>;
// Alternatives in VariableKind's order.
using VariableValue = std::variant<ObjectValue, float, bool, std::int32_t, std::string>;

// A named value of one tree instance, shared by the tasks bound to it and written from outside
// (the brain writes "Self", "EaseOrCaution", ...). Its kind never changes.
class SharedVariable {
public:
    SharedVariable(std::string name, VariableKind kind);
    SharedVariable(std::string name, VariableValue value);

    const std::string& Name() const { return name_; }
    VariableKind Kind() const { return static_cast<VariableKind>(value_.index()); }
    const VariableValue& Value() const { return value_; }
    // Throws std::invalid_argument when the value is of another kind.
    void SetValue(VariableValue value);

private:
    std::string name_;
    VariableValue value_;
};

}  // namespace Platform::BehaviorTree
