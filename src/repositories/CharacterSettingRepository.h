#pragma once
#include <memory>
#include <vector>

#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/models/CharacterSetting.h"
#include "src/remoteapi/BackendCharacterSettingAPI.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/ICharacterSettingRepository.h"

namespace Orvik::Repository {

// Read-only "CharacterSetting" over master-data defaults: every killer and survivor, each with its
// default skin until set, the first of each role selected when none is. A player with no stored
// settings gets the defaults written once through "SetUserSetting".
class CharacterSettingRepository : public ICharacterSettingRepository {
public:
    CharacterSettingRepository(std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository,
                               std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skinMasterDataRepository,
                               std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
                               std::shared_ptr<RemoteAPI::BackendCharacterSettingAPI> characterSettingAPI,
                               std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI);

    // Killers, then survivors, each in master list order. Fails for a character without a default
    // skin ("No default skin defined for <name>(<id>)"), for a stored character the master data does
    // not hold, and when a role has no character.
    Platform::Async::Task<CharacterSettingCollection> GetAll() override;
    // Sends every setting and drops the cached "CharacterSetting".
    Platform::Async::Task<> SetAll(CharacterSettingCollection collection) override;

    static std::vector<CharacterSetting> ToRecords(const CharacterSettingCollection& collection);

private:
    Platform::Async::Task<> Send(std::vector<CharacterSetting> settings);

    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skinMasterDataRepository_;
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
    std::shared_ptr<RemoteAPI::BackendCharacterSettingAPI> characterSettingAPI_;
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
