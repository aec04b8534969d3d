/*
 * Keeps one process-wide table from type names to task factories. Every access goes through
 * TaskRegistryInstance and then takes the table's mutex, so threads may register and look up at
 * the same time.
 */
#include "platform/behaviortree/TaskRegistry.h"

#include <map>
#include <mutex>

#include "platform/behaviortree/Wait.h"

namespace Platform::BehaviorTree {

namespace {
struct TaskRegistryTable {
    std::mutex mutex;
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, TaskRegistry::Factory, std::less<>> factories;
};

TaskRegistryTable& TaskRegistryInstance() {
    static TaskRegistryTable table;
    // The runtime's own tasks are always there.
    static const bool seeded = [] {
        // Runs once, before any caller gets the table, so it needs no lock. A later
        // Register("Wait") replaces this factory.
        table.factories["Wait"] = [] { return std::make_unique<Wait>(); };
        return true;
    }();
    (void)seeded;
    return table;
}
}  // namespace

void TaskRegistry::Register(const std::string& type, Factory factory) {
    auto& table = TaskRegistryInstance();
    std::lock_guard lock(table.mutex);
    table.factories[type] = std::move(factory);
}

void TaskRegistry::Unregister(const std::string& type) {
    auto& table = TaskRegistryInstance();
    std::lock_guard lock(table.mutex);
    table.factories.erase(type);
}

TaskRegistry::Factory TaskRegistry::Find(std::string_view type) {
    auto& table = TaskRegistryInstance();
    std::lock_guard lock(table.mutex);
    auto it = table.factories.find(type);
    // Hands out a copy, so the caller runs the factory outside the lock and a later Unregister
    // does not affect it.
    return it == table.factories.end() ? Factory{} : it->second;
}

}  // namespace Platform::BehaviorTree
