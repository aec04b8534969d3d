/*
 * Turns on the distance override of one trackable and does not turn it off; a path may also name
 * an object above the trackable.
 */
#include "src/tutorial/battle/steps/IgnoreTrackableDistanceTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/data/Exceptions.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> IgnoreTrackableDistanceTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    targetTrackable.Get()->IgnoredDistance = true;
    co_return;
}

}  // namespace Orvik::Tutorial
