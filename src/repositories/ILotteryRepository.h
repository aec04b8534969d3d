#pragma once
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "src/models/LotteryModel.h"

namespace Orvik::Repository {

// The lotteries on offer.
class ILotteryRepository {
public:
    virtual ~ILotteryRepository() = default;
    // None (not an empty list) when there is no line of lotteries at all.
    virtual Platform::Async::Task<std::optional<std::vector<LotteryModel>>> GetAll() = 0;
};

}  // namespace Orvik::Repository
