/*
 * Runs a change to the tutorial behind a faded 3-D view, or directly when no fade is asked for.
 * The context is an engine object that can be destroyed during a wait, so it is held by a
 * reference checked after the fade-out and after the hold; if it has gone, the play ends as
 * cancelled.
 */
#include "src/tutorial/battle/steps/BattleTutorialFade.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Object.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> BattleTutorialFade::Around(BattleTutorialContext& context, bool fade, float holdSeconds,
                                                   Platform::Async::CancellationToken ct,
                                                   std::function<void(BattleTutorialContext&)> change) {
    Platform::Core::Ref<BattleTutorialContext> held(&context);
    if (fade) {
        co_await context.FadeOut3DScene();
        if (!held) throw Platform::Async::OperationCanceledException("The tutorial context is gone");
    }
    change(*held);
    if (!fade) co_return;
    co_await Platform::Async::Delay(holdSeconds, ct);
    if (!held) throw Platform::Async::OperationCanceledException("The tutorial context is gone");
    co_await held->FadeIn3DScene();
}

}  // namespace Orvik::Tutorial
