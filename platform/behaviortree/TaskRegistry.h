#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/behaviortree/Task.h"

namespace Platform::BehaviorTree {

// The leaf task types a tree asset may name, by the "type" it gives them. The runtime's own
// (`Wait`) are always there; the game registers its tasks before it reads trees.
class TaskRegistry {
public:
    using Factory = std::function<std::unique_ptr<Task>()>;

    // Replaces any factory of that name.
    static void Register(const std::string& type, Factory factory);
    template <class T>
    static void Register(const std::string& type) {
        Register(type, [] { return std::make_unique<T>(); });
    }
    static void Unregister(const std::string& type);
    // Empty when nothing of that name is registered.
    static Factory Find(std::string_view type);
};

}  // namespace Platform::BehaviorTree
