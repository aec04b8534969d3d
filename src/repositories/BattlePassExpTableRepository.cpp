/*
 * Reads title data and wraps the parsed "BattlePassExpTable" rows in a table object.
 */
#include "src/repositories/BattlePassExpTableRepository.h"

#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<SharedModels::BattlePassExpTable> BattlePassExpTableRepository::GetAll(
    RemoteAPI::APIContext apiContext) {
    auto pending = titleDataAPI_->GetTitleData(std::move(apiContext));
    auto titleData = co_await pending;
    // The rows go into a default-built table, so an absent key leaves Table empty instead of
    // failing the call.
    SharedModels::BattlePassExpTable table;
    table.Table = TitleDataValues::Parse<std::vector<SharedModels::BattlePassExpTableRow>>(
        TitleDataValues::OrEmptyList(*titleData, "BattlePassExpTable"));
    co_return table;
}

}  // namespace Orvik::Repository
