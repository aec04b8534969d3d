#include "src/tutorial/battle/steps/WaitForMarkerTouchedTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForMarkerTouchedTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // Listens from now on: an earlier touch is not counted.
    Platform::Core::Ref<BattleTutorialContext> held(&context);
    auto* marker = co_await context.MarkerManager()
                       .OnTriggerMarker()
                       .Where([id = MarkerId](BattleTutorialMarker* touched) { return touched && touched->Id == id; })
                       .FirstAsTask(ct);
    if (!held) throw Platform::Async::OperationCanceledException();
    held->MarkerManager().RemoveMarker(marker);
}

}  // namespace Orvik::Tutorial
