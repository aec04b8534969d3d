#include "src/tutorial/battle/steps/FinishTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> FinishTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // Not cancellable: once the script is done the tutorial is recorded.
    co_await context.Finish();
}

}  // namespace Orvik::Tutorial
