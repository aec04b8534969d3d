/*
 * Checks the template, then passes its marker component, the id and the resolved place to the
 * marker manager, without waiting on anything.
 */
#include "src/tutorial/battle/steps/CreateMarkerTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> CreateMarkerTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    const auto* markerTemplate = MarkerTemplate ? MarkerTemplate->GetComponent<BattleTutorialMarker>() : nullptr;
    // One test covers both an unset template and an object without the marker component, since the
    // line above gives null for either.
    if (!markerTemplate) throw std::runtime_error("CreateMarkerTutorialStep \"" + Id + "\": its template has no marker");
    // At.Get() throws when the place cannot be found, and CreateMarker is then not called.
    context.MarkerManager().CreateMarker(Id, markerTemplate, At.Get());
    co_return;
}

}  // namespace Orvik::Tutorial
