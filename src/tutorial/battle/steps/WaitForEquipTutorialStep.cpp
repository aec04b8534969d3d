/*
 * Takes the composition of the player's survivor and waits for one event from its weapon-change
 * stream. Which weapon is involved is not looked at, so any change ends the step.
 */
#include "src/tutorial/battle/steps/WaitForEquipTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForEquipTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    auto* survivor = BattleTutorialWorld::PlayerSurvivor();
    auto* composition = survivor->Composition();
    // A survivor without a composition has no stream to wait on, so the step fails here with a
    // message of its own.
    if (!composition) throw std::runtime_error("WaitForEquipTutorialStep: the player's survivor has no composition");
    co_await composition->OnWeaponChanged().FirstAsTask(ct);
}

}  // namespace Orvik::Tutorial
