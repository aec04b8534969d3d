/*
 * Reads the lotteries from title data on each call and parses them without keeping a copy.
 */
#include "src/repositories/LotteryRepository.h"

#include "src/repositories/RepositoryContext.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {

Platform::Async::Task<std::optional<std::vector<LotteryModel>>> LotteryRepository::GetAll() {
    auto pending = titleDataAPI_->GetTitleData(RepositoryContext::Create());
    auto titleData = co_await pending;
    auto text = TitleDataValues::Find(*titleData, "Lotteries");
    // A missing key gives nullopt, while a stored empty array gives an empty list.
    if (!text) co_return std::nullopt;
    co_return TitleDataValues::Parse<std::vector<LotteryModel>>(*text);
}

}  // namespace Orvik::Repository
