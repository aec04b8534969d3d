/*
 * Runs another scenario inside this one: the step completes only when the called scenario's Play
 * does, and both share the context and the cancellation token.
 */
#include "src/tutorial/battle/steps/CallTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/TutorialScenario.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> CallTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    auto* called = scenario.get();
    if (!called) throw std::runtime_error("CallTutorialStep: its scenario is not set or is gone");
    co_await called->Play(context, ct);
}

}  // namespace Orvik::Tutorial
