#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/BattlePass.h"
#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/models/BattlePassModel.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/BattlePassExpTableRepository.h"
#include "src/repositories/EventScheduleRepository.h"

namespace Orvik::Repository {

// The battle passes open to the player (title data "BattlePasses" with their schedules), each with
// the player's progress, premium ownership and top level.
class BattlePassRepository {
public:
    BattlePassRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI,
                         std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI,
                         std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
                         std::shared_ptr<EventScheduleRepository> eventScheduleRepository,
                         std::shared_ptr<MasterData::BattlePassMasterDataRepository> battlePassMasterDataRepository,
                         std::shared_ptr<BattlePassExpTableRepository> battlePassExpTableRepository);

    // In the order of "BattlePasses"; passes without a schedule, preparing or closed are left out.
    // A pass without a master record, or a premium holder with an empty exp table, fails the call.
    Platform::Async::Task<std::vector<BattlePassModel>> GetAll(RemoteAPI::APIContext apiContext);
    // Fails when title data has no "BattlePassPriceOfLevel".
    Platform::Async::Task<SharedModels::BattlePassPriceOfLevel> GetPriceOfLevel(RemoteAPI::APIContext apiContext);

private:
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
    std::shared_ptr<EventScheduleRepository> eventScheduleRepository_;
    std::shared_ptr<MasterData::BattlePassMasterDataRepository> battlePassMasterDataRepository_;
    std::shared_ptr<BattlePassExpTableRepository> aBattlePassExpTableRepository_;
};

}  // namespace Orvik::Repository
