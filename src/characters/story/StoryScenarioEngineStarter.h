#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::Scenario {
class ScenarioData;
class ScenarioEngine;
}  // namespace Platform::Scenario

namespace Orvik::Characters {

// Boots the scenario engine beside it from the data the view loaded, and waits until the start
// label is ready to play.
class StoryScenarioEngineStarter : public Platform::Core::Behaviour {
public:
    // Authored.
    std::string startScenario;  // empty: the engine's own start label
    Platform::Core::Ref<Platform::Scenario::ScenarioEngine> engine;

    StoryScenarioEngineStarter() = default;
    StoryScenarioEngineStarter(const StoryScenarioEngineStarter& other)
        : Behaviour(other), startScenario(other.startScenario), engine(other.engine) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The authored engine, else the first in the loaded scenes, kept once found.
    Platform::Scenario::ScenarioEngine* Engine();
    const std::shared_ptr<const Platform::Scenario::ScenarioData>& Scenarios() const { return scenarios; }
    void SetScenarios(std::shared_ptr<const Platform::Scenario::ScenarioData> value) { scenarios = std::move(value); }
    bool IsLoadStart() const { return isLoadStart; }

    // Boots the engine; ends once it has loaded, the start label's data is ready and the downloads
    // have ended (also when the starter goes first).
    Platform::Async::Task<> LoadEngineAsync();

private:
    std::shared_ptr<const Platform::Scenario::ScenarioData> scenarios;
    bool isLoadStart = false;
};

}  // namespace Orvik::Characters
