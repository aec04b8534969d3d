#pragma once
#include <cstdint>
#include <string>

#include "platform/behaviortree/SharedVariable.h"

namespace Platform::BehaviorTree {

// A task's setting that the tree author either types in or binds to a shared variable of the
// tree ({"var": "<name>"}). Reading and writing go through the variable while bound.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : value_(std::move(value)) {}  // NOLINT: a literal default reads naturally

    T Value() const {
        if (variable_) return std::get<T>(variable_->Value());
        return value_;
    }
    void SetValue(T value) {
        if (variable_) variable_->SetValue(VariableValue(std::move(value)));
        else value_ = std::move(value);
    }
    bool IsBound() const { return variable_ != nullptr; }
    // Binds to a variable of the same kind, or unbinds with null (the tree does this on load).
    void Bind(SharedVariable* variable) { variable_ = variable; }

private:
    T value_{};
    SharedVariable* variable_ = nullptr;
};

using SharedObject = Shared<ObjectValue>;
using SharedFloat = Shared<float>;
using SharedBool = Shared<bool>;
using SharedInt = Shared<std::int32_t>;
using SharedString = Shared<std::string>;

}  // namespace Platform::BehaviorTree
