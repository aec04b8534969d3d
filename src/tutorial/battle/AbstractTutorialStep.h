#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::Tutorial {

class BattleTutorialContext;

// One step of a battle tutorial script.
class AbstractTutorialStep {
public:
    virtual ~AbstractTutorialStep() = default;

    // A label for the people who edit scripts; the program never reads it.
    std::string Title;

    // Does the step through the context; the script goes on once it completes. The base does nothing.
    virtual Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct);
};

}  // namespace Orvik::Tutorial
