/*
 * Reads title data and builds the reward table from its "BattlePassRewardTable" rows, with an
 * empty list standing in for an absent key; the parsed result is not kept between calls.
 */
#include "src/repositories/BattlePassRewardTableRepository.h"

#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<SharedModels::BattlePassRewardTable> BattlePassRewardTableRepository::Get(
    RemoteAPI::APIContext apiContext) {
    auto pending = titleDataAPI_->GetTitleData(std::move(apiContext));
    auto titleData = co_await pending;
    co_return SharedModels::BattlePassRewardTable(TitleDataValues::Parse<std::vector<SharedModels::BattlePassRewardTableRow>>(
        TitleDataValues::OrEmptyList(*titleData, "BattlePassRewardTable")));
}

}  // namespace Orvik::Repository
