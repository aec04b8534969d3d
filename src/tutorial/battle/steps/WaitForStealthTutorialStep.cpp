/*
 * Polls the player's survivor once a frame and ends as soon as it reports stealth.
 */
#include "src/tutorial/battle/steps/WaitForStealthTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForStealthTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    Platform::Core::Ref<Battle::CharacterBehaviour> survivor(BattleTutorialWorld::PlayerSurvivor());
    while (true) {
        if (!survivor) throw Platform::Async::OperationCanceledException("The player's survivor is gone");
        // Tested before the first wait, so a survivor already in stealth ends the step at once. A
        // stealth that begins and ends between two polls goes unseen.
        if (survivor->IsStealth()) co_return;
        co_await Platform::Async::NextFrame(ct);
    }
}

}  // namespace Orvik::Tutorial
