#include "src/tutorial/battle/TutorialScenario.h"

#include "platform/core/GameObject.h"
#include "src/tutorial/battle/BattleTutorialContext.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> TutorialScenario::Play(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    if (!gameObject() || !gameObject()->activeSelf()) co_return;
    // The list is copied: a step may outlive an edit of the scenario, and the scenario its object.
    auto steps = Steps;
    Platform::Core::Ref<BattleTutorialContext> alive(&context);
    for (const auto& step : steps) {
        if (!step) continue;
        ct.ThrowIfCancellationRequested();
        if (!alive) throw Platform::Async::OperationCanceledException();
        auto pending = step->DoStep(*alive, ct);
        co_await pending;
    }
}

}  // namespace Orvik::Tutorial
