/*
 * Waits for a terminal's lock device to report its first unlock, then has the environment end the
 * given auto unlocker.
 */
#include "src/tutorial/battle/steps/BattleTutorialUnlock.h"

#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/core/Object.h"
#include "platform/reactive/Operators.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> BattleTutorialUnlock::EndAtFirstUnlock(Battle::GameEnvironment& environment,
                                                              Battle::LockDeviceTerminal* terminal,
                                                              Battle::AutoUnlocker* unlocker,
                                                              Platform::Async::CancellationToken ct) {
    // A null terminal and a terminal without a device both give null here, and both throw before
    // any waiting starts.
    auto* device = terminal ? terminal->LockDevice() : nullptr;
    if (!device) throw std::runtime_error("The terminal has no lock device to wait for");
    // Either object may be destroyed during the wait, so both are held as Refs and tested again
    // afterwards instead of using the raw reference and pointer. With a null unlocker the wait
    // still runs, but nothing is ended.
    Platform::Core::Ref<Battle::GameEnvironment> heldEnvironment(&environment);
    Platform::Core::Ref<Battle::AutoUnlocker> heldUnlocker(unlocker);
    co_await device->OnUnlocked().FirstAsTask(ct);
    if (heldEnvironment && heldUnlocker) heldEnvironment->EndAutoUnlocker(heldUnlocker.get());
}

}  // namespace Orvik::Tutorial
