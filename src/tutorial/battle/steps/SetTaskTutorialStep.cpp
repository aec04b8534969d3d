/*
 * Turns the localized message into text and waits while the context sets it as the task, passing
 * on the cancellation token; an empty message reference skips the lookup and sets an empty text.
 */
#include "src/tutorial/battle/steps/SetTaskTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/strings/LocalizedObjectExtensions.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> SetTaskTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    const auto text = message.IsEmpty() ? std::string() : LocalizedObjectExtensions::GetSafeLocalizedString(message);
    co_await context.SetTask(text, ct);
}

}  // namespace Orvik::Tutorial
