#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::Battle {
class AutoUnlocker;
class GameEnvironment;
class LockDeviceTerminal;
}  // namespace Orvik::Battle

namespace Orvik::Tutorial {

// What both unlock steps do once an auto-unlocker runs at a terminal.
class BattleTutorialUnlock {
public:
    // Waits for the first unlocking of the terminal's lock device, then ends the auto-unlocker.
    // Cancelled through `ct`, it ends nothing.
    static Platform::Async::Task<> EndAtFirstUnlock(Battle::GameEnvironment& environment, Battle::LockDeviceTerminal* terminal,
                                                    Battle::AutoUnlocker* unlocker, Platform::Async::CancellationToken ct);
};

}  // namespace Orvik::Tutorial
