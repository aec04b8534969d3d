/*
 * Waits for a touch event from the marker manager that matches MarkerId, then has the same manager
 * remove the touched marker.
 */
#include "src/tutorial/battle/steps/WaitForMarkerTouchedTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForMarkerTouchedTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // Listens from now on: an earlier touch is not counted.
    Platform::Core::Ref<BattleTutorialContext> held(&context);
    // Null markers are filtered out before their id is read, so the awaited result is a marker
    // that was non-null when it matched.
    auto touch = context.MarkerManager()
                     .OnTriggerMarker()
                     .Where([id = MarkerId](BattleTutorialMarker* touched) { return touched && touched->Id == id; })
                     .FirstAsTask(ct);
    auto* marker = co_await touch;
    // The context may be destroyed during the wait; the reference parameter cannot show that, so
    // the step goes on through the tracked one.
    if (!held) throw Platform::Async::OperationCanceledException();
    held->MarkerManager().RemoveMarker(marker);
}

}  // namespace Orvik::Tutorial
