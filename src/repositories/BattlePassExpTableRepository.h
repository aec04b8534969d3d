#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/data/BattlePassExpTable.h"
#include "src/remoteapi/BackendTitleDataAPI.h"

namespace Orvik::Repository {

// Title data "BattlePassExpTable", parsed anew on each call; an absent key is an empty table.
class BattlePassExpTableRepository {
public:
    explicit BattlePassExpTableRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : titleDataAPI_(std::move(titleDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendTitleDataAPI>& TitleDataAPI() const { return titleDataAPI_; }
    Platform::Async::Task<SharedModels::BattlePassExpTable> GetAll(RemoteAPI::APIContext apiContext);

private:
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
};

}  // namespace Orvik::Repository
