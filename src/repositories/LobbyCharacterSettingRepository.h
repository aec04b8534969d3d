#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/models/LobbyCharacterSettingModel.h"
#include "src/remoteapi/BackendUserDataAPI.h"

namespace Orvik::Repository {

// The character shown in the lobby, public user data "LobbyCharacterSetting" (other players' clients
// read it). A player who never chose reads as a survivor with the master data's default killer and
// survivor.
class LobbyCharacterSettingRepository {
public:
    LobbyCharacterSettingRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI,
                                    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository)
        : userDataAPI_(std::move(userDataAPI)), characterMasterDataRepository_(std::move(characterMasterDataRepository)) {}

    const std::shared_ptr<RemoteAPI::BackendUserDataAPI>& UserDataAPI() const { return userDataAPI_; }

    // Fails when the master data names no default killer or survivor.
    Platform::Async::Task<LobbyCharacterSettingModel> Get(RemoteAPI::APIContext context);
    Platform::Async::Task<> Set(RemoteAPI::APIContext context, const LobbyCharacterSettingModel& lobbyCharacterSettingModel);

private:
    std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI_;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_;
};

}  // namespace Orvik::Repository
