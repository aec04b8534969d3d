#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/gacha/stage/GachaStageItemModel.h"
#include "src/models/LotteryModel.h"

namespace Orvik {

// What the draw's result dialog lists: the lottery, the drawn items in draw order and the redeem
// crystals held after the draw.
class GachaResultDialogArg {
public:
    ::Orvik::LotteryModel LotteryModel;
    std::vector<std::shared_ptr<GachaStage::GachaStageItemModel>> ResultItems;
    std::int32_t TotalStone = 0;
};

}  // namespace Orvik
