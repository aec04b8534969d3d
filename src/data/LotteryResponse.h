#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/data/Granted.h"
#include "src/data/GrantedDetail.h"
#include "src/data/JsonFwd.h"
#include "src/data/MasterLottery.h"

namespace Orvik::SharedModels {

// The player's lottery state after a draw.
struct LotteryInfo {
    std::string LotteryId;
    std::string LotteryPodId;  // the pod used
    std::int32_t DrawnCount = 0;
    std::vector<MasterLotteryGuarantee> Guarantees;
};

// The result of "DrawLottery".
struct LotteryResponse {
    SharedModels::Granted Granted;
    std::vector<GrantedDetail> Results;  // one per drawn line
    SharedModels::LotteryInfo LotteryInfo;
};

void ReadJson(const Json::Reader& in, LotteryInfo& value);
void WriteJson(const Json::Writer& out, const LotteryInfo& value);
void ReadJson(const Json::Reader& in, LotteryResponse& value);
void WriteJson(const Json::Writer& out, const LotteryResponse& value);

}  // namespace Orvik::SharedModels
