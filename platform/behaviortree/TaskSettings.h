#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/behaviortree/Shared.h"

namespace Platform::BehaviorTree {

// What a task tells the tree about its settings, by their names in the tree format. The reader
// uses it to refuse unknown settings or values of the wrong kind, and the tree to apply a node's
// "params" (a literal, or {"var": name} for shared settings) when it loads.
class TaskSettings {
public:
    virtual ~TaskSettings() = default;

    // Shared settings: a literal or a binding to a shared variable of the same kind.
    virtual void Shared(std::string_view name, SharedObject& setting) = 0;
    virtual void Shared(std::string_view name, SharedFloat& setting) = 0;
    virtual void Shared(std::string_view name, SharedBool& setting) = 0;
    virtual void Shared(std::string_view name, SharedInt& setting) = 0;
    virtual void Shared(std::string_view name, SharedString& setting) = 0;

    // Fixed settings: literals only.
    virtual void Fixed(std::string_view name, float& setting) = 0;
    virtual void Fixed(std::string_view name, bool& setting) = 0;
    virtual void Fixed(std::string_view name, std::int32_t& setting) = 0;
    virtual void Fixed(std::string_view name, std::string& setting) = 0;

    // A fixed enumeration: the literal is one of `names` (or its index); `names[i]` stands for
    // the value i.
    template <class E>
        requires std::is_enum_v<E>
    void Fixed(std::string_view name, E& setting, std::initializer_list<std::string_view> names) {
        auto value = static_cast<std::int32_t>(setting);
        FixedEnum(name, value, std::span<const std::string_view>(names.begin(), names.size()));
        setting = static_cast<E>(value);
    }

protected:
    virtual void FixedEnum(std::string_view name, std::int32_t& setting, std::span<const std::string_view> names) = 0;
};

}  // namespace Platform::BehaviorTree
