/*
 * Offers a lottery draw in two overloads: a template that takes the pod's cost record and unpacks
 * it, and a plain one that takes the cost as separate values. The first only forwards to the
 * second, and the class holds no state.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "src/data/LotteryResponse.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

// Built by its caller for each draw.
class BackendDrawLotteryAPI {
public:
    // Passed as it stands to the cloud function call, so it must equal the function's name on the
    // backend.
    static constexpr const char* Key = "DrawLottery";

    // `masterLotteryPodCost` is the pod's master-data cost (CostType, CostTypeDetail, CostAmount).
    template <class TCost>
    Platform::Async::Task<SharedModels::LotteryResponse> DrawLotteryAsync(APIContext context, std::string lotteryId,
                                                                          std::string lotteryPodId,
                                                                          const TCost& masterLotteryPodCost) const {
        // Six arguments select the overload below, so this does not recurse. The cost fields
        // become by-value parameters, so the cost record need not outlive this call.
        return DrawLotteryAsync(std::move(context), std::move(lotteryId), std::move(lotteryPodId),
                                masterLotteryPodCost.CostType, masterLotteryPodCost.CostTypeDetail,
                                masterLotteryPodCost.CostAmount);
    }
    // No status test; Result read as a LotteryResponse.
    Platform::Async::Task<SharedModels::LotteryResponse> DrawLotteryAsync(APIContext context, std::string lotteryId,
                                                                          std::string lotteryPodId,
                                                                          std::string costType,
                                                                          std::string costTypeDetail,
                                                                          std::int32_t costAmount) const;
};

}  // namespace Orvik::RemoteAPI
