#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/models/LotteryModel.h"

namespace Orvik {

// What the select dialog offers: the title, the player's balances and the pods of one draw count.
class GachaSelectDialogArg {
public:
    std::string DisplayName;
    std::int32_t PaidStoneNum = 0;
    std::int32_t FreeStoneNum = 0;
    std::int32_t TicketNum = 0;
    std::vector<MasterLotteryPods> LotteryPods;
    ::Orvik::LotteryModel LotteryModel;
};

}  // namespace Orvik
