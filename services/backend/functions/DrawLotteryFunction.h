#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "DrawLottery" {LotteryId, LotteryPodId, LotteryPodCost}: one use of a lottery's pod, paid with one
// of the pod's costs, within the lottery's schedule and the pod's limit per period. A refusal changes
// nothing; a draw debits, draws the pod's count in order, records "Lottery-{id}" and both histories in
// one savepoint, and answers a LotteryResponse.
class DrawLotteryFunction {
public:
    static constexpr const char* Name = "DrawLottery";
    static constexpr const char* RecordKeyPrefix = "Lottery-";
    static constexpr int kMaxIdLength = 64;
    static constexpr int kMaxCostAmount = 1'000'000;
    // More draws at once than this is a fault of the title's tables.
    static constexpr int kMaxDrawCount = 100;

    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
