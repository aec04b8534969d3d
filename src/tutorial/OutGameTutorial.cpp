/*
 * Answers false for whatever scenario type it is given, without consulting the token.
 */
#include "src/tutorial/OutGameTutorial.h"

namespace Orvik::Tutorial {

Platform::Async::Task<bool> OutGameTutorial::TryDoTutorial(OutGameTutorialScenarioType, Platform::Async::CancellationToken) {
    co_return false;
}

}  // namespace Orvik::Tutorial
