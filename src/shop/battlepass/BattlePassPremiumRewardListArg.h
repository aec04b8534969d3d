#pragma once
#include "src/models/BattlePassModel.h"

namespace Orvik::PremiumRewardList {

// The pass whose premium rewards the dialog lists.
class BattlePassPremiumRewardListArg {
public:
    explicit BattlePassPremiumRewardListArg(::Orvik::BattlePassModel battlePassModel) : battlePassModel_(std::move(battlePassModel)) {}
    const ::Orvik::BattlePassModel& BattlePassModel() const { return battlePassModel_; }

private:
    ::Orvik::BattlePassModel battlePassModel_;
};

}  // namespace Orvik::PremiumRewardList
