#include "src/battle/character/EnableAimIKCommand.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

EnableAimIKCommand::EnableAimIKCommand(ICharacterCommandContext& context) : Context(context) {}

Platform::Async::Task<> EnableAimIKCommand::Execute() {
    const auto token = Context.CommandCancellation();
    Context.BodyEnableAimIK();
    co_await Platform::Async::NextFrame(token);
    // A body without an aim solver never turns to become ready: waiting for it would hold back
    // every later command of the character.
    if (!Context.BodyHasAimSolver()) co_return;
    const double giveUpAt = Platform::Core::Time::timeAsDouble() + MaxReadyWait;
    while (!Context.BodyReadyToTriggerWeapon()) {
        if (Platform::Core::Time::timeAsDouble() >= giveUpAt) {
            Platform::Core::Debug::LogWarning("[EnableAimIKCommand] The body was not ready to trigger within 1 s");
            co_return;
        }
        co_await Platform::Async::NextFrame(token);
    }
}

}  // namespace Orvik::Battle
