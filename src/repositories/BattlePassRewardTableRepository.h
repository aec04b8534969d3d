/*
 * Gives access to the battle pass reward table through a shared title data API. The repository
 * holds only that API, so Get asks it again on each call, and TitleDataAPI hands the same shared
 * instance to callers.
 */
#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/data/BattlePassRewardTable.h"
#include "src/remoteapi/BackendTitleDataAPI.h"

namespace Orvik::Repository {

// Title data "BattlePassRewardTable"; an absent key is an empty table.
class BattlePassRewardTableRepository {
public:
    explicit BattlePassRewardTableRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : titleDataAPI_(std::move(titleDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendTitleDataAPI>& TitleDataAPI() const { return titleDataAPI_; }
    Platform::Async::Task<SharedModels::BattlePassRewardTable> Get(RemoteAPI::APIContext apiContext);

private:
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
};

}  // namespace Orvik::Repository
