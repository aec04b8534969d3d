/*
 * Derives what is active on screen from two stored inputs, the status and the engine's wish for a
 * message window; both setters end in Apply, so neither overrides the other.
 */
#include "platform/scenario/ScenarioUiManager.h"

#include "platform/scenario/BacklogManager.h"

namespace Platform::Scenario {

void ScenarioUiManager::RemapReferences(const Platform::Core::CloneMap& map) {
    messageWindow = map.Map(messageWindow.get());
    backlogManager = map.Map(backlogManager.get());
}

void ScenarioUiManager::SetStatus(ScenarioUiStatus status) {
    // Only a change into Backlog refreshes the list; setting the same status again does not.
    const bool opening = status == ScenarioUiStatus::Backlog && status_ != ScenarioUiStatus::Backlog;
    status_ = status;
    if (opening)
        if (auto* backlog = backlogManager.get()) backlog->Refresh();
    Apply();
}

void ScenarioUiManager::SetMessageWindowWanted(bool wanted) {
    windowWanted_ = wanted;
    Apply();
}

void ScenarioUiManager::Apply() {
    if (auto* window = messageWindow.get()) window->SetActive(windowWanted_ && status_ == ScenarioUiStatus::Default);
    if (auto* backlog = backlogManager.get()) backlog->gameObject()->SetActive(status_ == ScenarioUiStatus::Backlog);
}

}  // namespace Platform::Scenario
