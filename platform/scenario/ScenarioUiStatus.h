#pragma once

namespace Platform::Scenario {

// What the engine's screen shows: the message window, the message history, or neither.
enum class ScenarioUiStatus { Default = 0, Backlog = 1, HideMessageWindow = 2 };

}  // namespace Platform::Scenario
