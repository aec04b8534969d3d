/*
 * Has the character manager create a mob under the step's id and waits until that is done, so
 * later steps can refer to it by id; a place that cannot be found throws before CreateMob is
 * called.
 */
#include "src/tutorial/battle/steps/SpawnMobTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/masterdata/MobMasterData.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> SpawnMobTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    co_await context.CharacterManager().CreateMob(Id, MobMasterData, At.Get());
}

}  // namespace Orvik::Tutorial
