/*
 * Runs one lottery draw as a cloud function: the cost goes in as an object nested in the
 * arguments, and the answer's Result is parsed into the typed response.
 */
#include "src/remoteapi/BackendDrawLotteryAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<SharedModels::LotteryResponse> BackendDrawLotteryAPI::DrawLotteryAsync(
    APIContext context, std::string lotteryId, std::string lotteryPodId, std::string costType,
    std::string costTypeDetail, std::int32_t costAmount) const {
    CloudFunctionArguments cost;
    cost.Text("CostType", costType).Text("CostTypeDetail", costTypeDetail).Int("CostAmount", costAmount);
    CloudFunctionArguments args;
    args.Text("LotteryId", lotteryId).Text("LotteryPodId", lotteryPodId).Object("LotteryPodCost", cost);
    // The context is moved away here, so nothing after this line may use it.
    auto pending = BackendAPI::ExecuteAzureCloudScript(std::move(context), Key, args.Dump());
    auto result = co_await pending;
    co_return Json::Parse<SharedModels::LotteryResponse>(result.Result);
}

}  // namespace Orvik::RemoteAPI
