#pragma once
#include <memory>

#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/repositories/ILotteryRepository.h"

namespace Orvik::Repository {

// Title data "Lotteries"; none when the key is absent.
class LotteryRepository : public ILotteryRepository {
public:
    explicit LotteryRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : titleDataAPI_(std::move(titleDataAPI)) {}

    Platform::Async::Task<std::optional<std::vector<LotteryModel>>> GetAll() override;

private:
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
};

}  // namespace Orvik::Repository
