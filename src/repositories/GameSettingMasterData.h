#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableWeaponMasterData.h"
#include "src/masterdata/StageSetMasterData.h"
#include "src/masterdata/StageSetMasterDataRepository.h"
#include "src/masterdata/TreasureMasterData.h"

namespace Orvik::Repository {

// The master-data records the game settings name, resolved through their repositories. Each is
// null when the settings name none; an id the index lacks, or a record of another kind, fails.
class GameSettingMasterData {
public:
    static Platform::Async::Task<std::shared_ptr<const MasterData::PortableWeaponMasterData>> MimicWeapon(
        std::shared_ptr<MasterData::PortableItemMasterDataRepository> repository);
    static Platform::Async::Task<std::shared_ptr<const MasterData::TreasureMasterData>> TreasureMasterData(
        std::shared_ptr<MasterData::InGameItemMasterDataRepository> repository);
    static Platform::Async::Task<std::shared_ptr<const MasterData::StageSetMasterData>> RegularStageSet(
        std::shared_ptr<MasterData::StageSetMasterDataRepository> repository);
};

}  // namespace Orvik::Repository
