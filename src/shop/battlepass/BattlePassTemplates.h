#pragma once
#include <string>
#include <vector>

#include "src/ui/UITemplates.h"

namespace Orvik {

// The battle pass screen and its two dialogs as shipped, and BattlePassInstaller on the header,
// where the header's button and the stand-ins look for the screen.
class BattlePassTemplates {
public:
    static constexpr const char* BattlePassUIAddress = "Assets/Orvik/UI/BattlePass/BattlePassUI.prefab";
    static constexpr const char* PremiumRewardListAddress = "Assets/Orvik/UI/BattlePass/BattlePassPremiumRewardListDialog.prefab";
    static constexpr const char* PurchaseLevelAddress = "Assets/Orvik/UI/BattlePass/BattlePassPurchaseLevelDialog.prefab";
    static constexpr const char* PlacerName = "BattlePass";

    static std::vector<std::string> Addresses() { return {BattlePassUIAddress, PremiumRewardListAddress, PurchaseLevelAddress}; }

    static UI::UITemplates::Template BattlePassUITemplate();
    static UI::UITemplates::Template PremiumRewardListTemplate();
    static UI::UITemplates::Template PurchaseLevelTemplate();

    static void Register();
    static void Unregister();
};

}  // namespace Orvik
