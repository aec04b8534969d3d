#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Platform::Scenario {

class ScenarioUiManager;

// The message history: one row per page shown, oldest first, and its close (the back tap).
class BacklogManager : public Platform::Core::Behaviour {
public:
    struct Entry {
        std::string speaker;
        std::string text;
    };
    static constexpr std::size_t kMaxEntries = 256;

    // Authored: where the rows go, and the manager the close hands back to.
    Platform::Core::Ref<Platform::Core::GameObject> content;
    Platform::Core::Ref<ScenarioUiManager> uiManager;

    BacklogManager() = default;
    BacklogManager(const BacklogManager& other) : Behaviour(other), content(other.content), uiManager(other.uiManager) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Drops the oldest beyond kMaxEntries.
    void Add(Entry entry);
    void Clear();
    const std::vector<Entry>& Entries() const { return entries_; }
    // Rebuilds the rows from the entries.
    void Refresh();
    // Back to the message window.
    void Close();

private:
    std::vector<Entry> entries_;
};

}  // namespace Platform::Scenario
