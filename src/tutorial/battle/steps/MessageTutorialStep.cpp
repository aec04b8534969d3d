/*
 * Resolves the text, turns the input off, waits for the message to be shown, and then turns the
 * input on again.
 */
#include "src/tutorial/battle/steps/MessageTutorialStep.h"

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

Platform::Async::Task<> MessageTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    const auto text = message.IsEmpty() ? std::string() : LocalizedObjectExtensions::GetSafeLocalizedString(message);
    // The context may be destroyed while the message is up, so it is tested through this Ref after
    // the wait.
    Platform::Core::Ref<BattleTutorialContext> held(&context);
    context.EnableInput(false);
    // A failed or cancelled message leaves the input off.
    co_await context.ShowMessage(characterImage, text, duration, ct);
    // With the context gone there is no input to turn on, so the step ends as cancelled.
    if (!held) throw Platform::Async::OperationCanceledException();
    held->EnableInput(true);
}

}  // namespace Orvik::Tutorial
