/*
 * Gives steps a default DoStep that finishes without touching the context or the token.
 */
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> AbstractTutorialStep::DoStep(BattleTutorialContext&, Platform::Async::CancellationToken) {
    co_return;
}

}  // namespace Orvik::Tutorial
