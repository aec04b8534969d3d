#include "src/tutorial/battle/steps/WaitForCharacterDefeatedTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForCharacterDefeatedTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    co_await context.CharacterManager().OnDefeated().Where([id = Id](const std::string& defeated) { return defeated == id; }).FirstAsTask(ct);
}

}  // namespace Orvik::Tutorial
