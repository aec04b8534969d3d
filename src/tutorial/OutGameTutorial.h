#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/data/OutGameTutorialScenarioType.h"

namespace Orvik::Tutorial {

// Starts an out-of-battle tutorial when its scenario's start condition holds. The client ships no
// out-of-battle scenario yet, so none starts here; a scenario's owner derives from this.
class OutGameTutorial {
public:
    virtual ~OutGameTutorial() = default;

    // True when a tutorial of that kind has started (its scenario runs on without being awaited).
    virtual Platform::Async::Task<bool> TryDoTutorial(OutGameTutorialScenarioType scenarioType,
                                                      Platform::Async::CancellationToken cancellationToken);
};

}  // namespace Orvik::Tutorial
