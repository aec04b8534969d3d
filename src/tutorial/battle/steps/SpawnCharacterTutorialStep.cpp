/*
 * Has the character manager create a character from the skin's master data and waits for it. When
 * asked, it then enters a survivor in the situation kept by the game server. The objects needed
 * for that entry are tested after the wait, and if one is missing the step completes without an
 * error and the character stays unregistered.
 */
#include "src/tutorial/battle/steps/SpawnCharacterTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/InGameSituation.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/Exceptions.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> SpawnCharacterTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    if (!SkinMasterData || !SkinMasterData->CharacterMasterData())
        throw std::runtime_error("SpawnCharacterTutorialStep \"" + Id + "\": no skin with a character");
    const auto character = SkinMasterData->CharacterMasterData();
    const CharacterWithSkin pair(CharacterId(character->Id()), CharacterSkinId(SkinMasterData->Id()));
    // Worked out before the wait, so the step's members are not read after it. For a character of
    // another role the flag has no effect.
    const bool registerSurvivor = RegisterToSituation && character->Role() == MasterData::InGameCharacterRole::Survivor;
    Platform::Core::Ref<BattleTutorialContext> held(&context);
    auto* spawned = co_await context.CharacterManager().CreateCharacter(Id, pair, BrainAssetReference, At.Get());
    // The context may have gone during the wait, and the server lookup below dereferences it.
    if (!registerSurvivor || !spawned || !held) co_return;
    auto* server = BattleTutorialWorld::GameServer(*held);
    auto* situation = server ? server->Situation() : nullptr;
    auto* behaviour = spawned->CharacterBehaviour();
    if (!situation || !behaviour) co_return;
    situation->RegisterSurvivor(behaviour);
    // Comes after the registration, so that the evaluation runs with the new survivor already
    // entered.
    situation->EvaluateOneMoreSurvivor();
}

}  // namespace Orvik::Tutorial
