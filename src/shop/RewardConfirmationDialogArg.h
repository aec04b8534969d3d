#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/data/GrantedDetail.h"
#include "src/data/Granted.h"

namespace Orvik {

// What the reward confirmation dialog lists: granted items and currencies, the items drawn from
// random tables and the redeem crystals they turned into.
class RewardConfirmationDialogArg {
public:
    std::vector<SharedModels::GrantedItem> GrantedItems;
    std::map<std::string, std::uint32_t> VirtualCurrencies;
    std::vector<SharedModels::GrantedItem> RewardIdsFromRandomTable;
    std::vector<SharedModels::GrantedRedeemCrystal> RedeemIds;
    std::int32_t GetRedeemCrystal = 0;
};

}  // namespace Orvik
