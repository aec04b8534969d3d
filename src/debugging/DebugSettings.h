#pragma once

namespace Orvik::Debugging {

// Switches of the debug tools that release builds read.
class DebugSettings {
public:
    // The debug matchmaking panel of the battle top screen stays closed.
    static bool DebugMatchMakingEnabled() { return false; }
};

}  // namespace Orvik::Debugging
