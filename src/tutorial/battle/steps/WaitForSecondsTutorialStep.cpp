/*
 * Holds the script with a single delay of the configured length, which the step's token can cut
 * short.
 */
#include "src/tutorial/battle/steps/WaitForSecondsTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "src/data/Exceptions.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForSecondsTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    co_await Platform::Async::Delay(seconds, ct);
}

}  // namespace Orvik::Tutorial
