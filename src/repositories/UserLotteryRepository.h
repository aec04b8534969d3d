#pragma once
#include <map>
#include <string>

#include "platform/async/Task.h"
#include "src/data/UserLottery.h"

namespace Orvik::Repository {

// The player's draw state in one lottery (read-only "Lottery-<id>", read on its own). A state found
// is kept per lottery until CacheClear; a lottery never drawn in is asked again on every call.
class UserLotteryRepository {
public:
    Platform::Async::Task<SharedModels::UserLottery> Get(std::string lotteryId);
    void CacheClear(const std::string& lotteryId);

private:
    std::map<std::string, SharedModels::UserLottery> cache_;
};

}  // namespace Orvik::Repository
