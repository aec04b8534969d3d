/*
 * Logs the step's message and completes without waiting on anything; neither the context nor the
 * cancellation token is used.
 */
#include "src/tutorial/battle/steps/DebugTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "src/data/Exceptions.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> DebugTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    Platform::Core::Debug::Log(debugMessage);
    co_return;
}

}  // namespace Orvik::Tutorial
