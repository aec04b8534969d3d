#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/scenario/ScenarioUiStatus.h"

namespace Platform::Scenario {

class BacklogManager;

// Switches the engine's screen between the message window, the backlog and no window.
class ScenarioUiManager : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> messageWindow;
    Platform::Core::Ref<BacklogManager> backlogManager;

    ScenarioUiManager() = default;
    ScenarioUiManager(const ScenarioUiManager& other)
        : Behaviour(other), messageWindow(other.messageWindow), backlogManager(other.backlogManager) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    ScenarioUiStatus Status() const { return status_; }
    void SetStatus(ScenarioUiStatus status);
    // The window shows a page only while the scenario plays.
    void SetMessageWindowWanted(bool wanted);

private:
    void Apply();

    ScenarioUiStatus status_ = ScenarioUiStatus::Default;
    bool windowWanted_ = false;
};

}  // namespace Platform::Scenario
