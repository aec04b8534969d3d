/*
 * Finds a character by its script id and waits until it has loaded the brain named by the runtime
 * key of the asset reference.
 */
#include "src/tutorial/battle/steps/SwitchBrainTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> SwitchBrainTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // Without the module only the log says so; the brain is still loaded on this peer.
    if (!BattleTutorialWorld::GameServer(context)) Platform::Core::Debug::LogError("Server is not found.");
    // CharacterId has to be the Id of a SpawnCharacterTutorialStep that has already run, since the
    // result is used directly.
    auto* character = context.CharacterManager().GetCharacter(CharacterId);
    co_await character->LoadBrain(std::string(BrainAssetReference.GetRuntimeKey().Text()));
}

}  // namespace Orvik::Tutorial
