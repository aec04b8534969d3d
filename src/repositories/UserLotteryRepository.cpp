/*
 * Answers for one lottery at a time from a map keyed by the full data key, and reads the backend
 * only on a miss. Get fills the map and CacheClear erases from it; both must build the key through
 * KeyOf, or they would not meet on the same entry.
 */
#include "src/repositories/UserLotteryRepository.h"

#include "platform/core/Debug.h"
#include "src/remoteapi/BackendUserReadOnlyDataKey.h"
#include "src/remoteapi/PlayerDataReader.h"
#include "src/repositories/RepositoryContext.h"
#include "src/repositories/TitleDataValues.h"

namespace Orvik::Repository {
namespace {

std::string KeyOf(const std::string& lotteryId) {
    return std::string(RemoteAPI::BackendUserReadOnlyDataKey::Lottery) + lotteryId;
}

}  // namespace

// The id is taken by value so that the coroutine frame owns it: it is read again after the
// co_await, when nothing was found.
Platform::Async::Task<SharedModels::UserLottery> UserLotteryRepository::Get(std::string lotteryId) {
    auto key = KeyOf(lotteryId);
    Platform::Core::Debug::Log(key);
    if (auto it = cache_.find(key); it != cache_.end()) co_return it->second;
    auto pending = RemoteAPI::PlayerDataReader::Read(RepositoryContext::Create(), {}, {key},
                                                     RemoteAPI::PlayerDataReader::Store::ReadOnlyData);
    auto answer = co_await pending;
    auto it = answer.Data.find(key);
    if (it == answer.Data.end()) {
        SharedModels::UserLottery none;
        none.LotteryId = lotteryId;
        co_return none;
    }
    auto lottery = TitleDataValues::Parse<SharedModels::UserLottery>(it->second.Value);
    cache_[key] = lottery;
    Platform::Core::Debug::Log(it->second.Value);
    co_return lottery;
}

void UserLotteryRepository::CacheClear(const std::string& lotteryId) { cache_.erase(KeyOf(lotteryId)); }

}  // namespace Orvik::Repository
