#pragma once
#include "src/models/LotteryModel.h"

namespace Orvik {

// One pod of a lottery with one of its costs: what the select dialog offers and a draw consumes.
struct SelectPodData {
    ::Orvik::MasterLotteryPods MasterLotteryPods;
    ::Orvik::Cost Cost;
};

}  // namespace Orvik
