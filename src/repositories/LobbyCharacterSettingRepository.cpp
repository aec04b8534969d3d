/*
 * Reads and writes the player's lobby character choice, falling back to master data defaults when
 * nothing is stored. The fallback is not written back, so it is worked out again on each Get until
 * Set stores a choice.
 */
#include "src/repositories/LobbyCharacterSettingRepository.h"

#include <stdexcept>

#include "src/remoteapi/BackendUserDataKey.h"
#include "src/repositories/UserDataRecords.h"

namespace Orvik::Repository {

Platform::Async::Task<LobbyCharacterSettingModel> LobbyCharacterSettingRepository::Get(RemoteAPI::APIContext context) {
    auto reading = UserDataRecords::Get<LobbyCharacterSettingModel>(userDataAPI_, std::move(context),
                                                                    RemoteAPI::BackendUserDataKey::LobbyCharacterSetting);
    auto stored = co_await reading;
    if (stored) co_return *stored;
    // A local copy of the pointer keeps the master data repository alive across the awaits below,
    // without reaching through this object again.
    auto masters = characterMasterDataRepository_;
    LobbyCharacterSettingModel model;
    model.Role = SharedModels::PlayerRole::Survivor;
    auto killerLookup = masters->GetDefaultKiller();
    auto killer = co_await killerLookup;
    auto survivorLookup = masters->GetDefaultSurvivor();
    auto survivor = co_await survivorLookup;
    // Both defaults are needed whatever the role, because the model carries a killer and a
    // survivor id side by side.
    if (!killer || !survivor) throw std::runtime_error("The character master data names no default killer or survivor");
    model.KillerId = killer->Id();
    model.SurvivorId = survivor->Id();
    co_return model;
}

Platform::Async::Task<> LobbyCharacterSettingRepository::Set(RemoteAPI::APIContext context,
                                                             const LobbyCharacterSettingModel& lobbyCharacterSettingModel) {
    return UserDataRecords::Set(userDataAPI_, std::move(context), RemoteAPI::BackendUserDataKey::LobbyCharacterSetting,
                                lobbyCharacterSettingModel, false);
}

}  // namespace Orvik::Repository
