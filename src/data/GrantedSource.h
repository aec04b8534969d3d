#pragma once
#include <string_view>

namespace Orvik::SharedModels {

// Reasons of grant history entries; each value is the constant's name.
struct GrantedSource {
    static constexpr std::string_view AchievementReward = "AchievementReward";
    static constexpr std::string_view FinishBattle = "FinishBattle";
    static constexpr std::string_view BattlePassReward = "BattlePassReward";
    static constexpr std::string_view LoginBonus = "LoginBonus";
    static constexpr std::string_view DrawLottery = "DrawLottery";
    static constexpr std::string_view ReadScenario = "ReadScenario";
    static constexpr std::string_view PresentBox = "PresentBox";
    static constexpr std::string_view PurchaseItem = "PurchaseItem";
};

// Reasons of consumption history entries; each value is the constant's name.
struct ConsumedSource {
    static constexpr std::string_view StartBattle = "StartBattle";
    static constexpr std::string_view DrawLottery = "DrawLottery";
    static constexpr std::string_view LoginPack = "LoginPack";
    static constexpr std::string_view PurchaseBattlePassLevel = "PurchaseBattlePassLevel";
    static constexpr std::string_view PurchaseItem = "PurchaseItem";
    static constexpr std::string_view ResetSkillStairs = "ResetSkillStairs";
};

}  // namespace Orvik::SharedModels
