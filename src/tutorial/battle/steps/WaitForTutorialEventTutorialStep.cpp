/*
 * Completes as soon as it is run, so the script goes straight on to its next step.
 */
#include "src/tutorial/battle/steps/WaitForTutorialEventTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/data/Exceptions.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForTutorialEventTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    co_return;
}

}  // namespace Orvik::Tutorial
