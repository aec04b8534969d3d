/*
 * Answers at once with an empty list, not nullopt, which LotteryRepository uses for a missing key.
 */
#pragma once
#include "src/repositories/ILotteryRepository.h"

namespace Orvik::Repository {

// No lotteries.
class LotteryDummyRepository : public ILotteryRepository {
public:
    Platform::Async::Task<std::optional<std::vector<LotteryModel>>> GetAll() override {
        return Platform::Async::FromResult<std::optional<std::vector<LotteryModel>>>(std::vector<LotteryModel>{});
    }
};

}  // namespace Orvik::Repository
