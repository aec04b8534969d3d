#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/models/BattlePassModel.h"
#include "src/models/LotteryModel.h"

namespace Orvik {

class StoreItemModel;

// What the purchase confirmation dialog shows; a caller sets what its kind of purchase needs and
// leaves the rest empty.
class PurchaseConfirmationDialogArg {
public:
    std::string ConfirmText;
    std::string CurrencyType;
    std::shared_ptr<const ::Orvik::StoreItemModel> StoreItemModel;
    std::int32_t Currency = 0;
    std::int32_t Price = 0;
    std::shared_ptr<const ::Orvik::BattlePassModel> BattlePassModel;
    std::optional<::Orvik::LotteryModel> LotteryModel;
    bool IsShortage = false;
};

}  // namespace Orvik
