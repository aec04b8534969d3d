#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// The player's use of one pod in its current limit period.
struct UserLotteryPod {
    std::string LotteryPodId;
    std::int32_t DrawnCount = 0;
    std::optional<DateTime> ResetAt;

    // ResetAt has come (at or before the clock's now); never without a ResetAt.
    bool Resettable() const;
    // Only the count starts again; ResetAt stays.
    void Reset() { DrawnCount = 0; }
};

// Read-only data "Lottery-" followed by the lottery id.
struct UserLottery {
    std::string LotteryId;
    std::int32_t DrawnCount = 0;
    bool GainedPromotedGuarantees = false;
    std::vector<UserLotteryPod> LotteryPods;
};

void ReadJson(const Json::Reader& in, UserLotteryPod& value);
void WriteJson(const Json::Writer& out, const UserLotteryPod& value);
void ReadJson(const Json::Reader& in, UserLottery& value);
void WriteJson(const Json::Writer& out, const UserLottery& value);

}  // namespace Orvik::SharedModels
