#pragma once
#include "src/models/BattlePassModel.h"

namespace Orvik::PremiumRewardList {

// The pass whose levels the dialog sells, as it stood when the dialog opened.
class BattlePassPurchaseLevelArg {
public:
    explicit BattlePassPurchaseLevelArg(::Orvik::BattlePassModel battlePassModel) : battlePassModel_(std::move(battlePassModel)) {}
    const ::Orvik::BattlePassModel& BattlePassModel() const { return battlePassModel_; }

private:
    ::Orvik::BattlePassModel battlePassModel_;
};

}  // namespace Orvik::PremiumRewardList
