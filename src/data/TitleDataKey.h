/*
 * Gives the title-data keys as compile-time constants, so that code looking up an entry need not
 * repeat its text. Some texts differ from their constant's name, so a key cannot be derived from
 * the identifier.
 */
#pragma once
#include <string_view>

namespace Orvik::SharedModels {

// Title-data keys the client and the backend both spell.
struct TitleDataKey {
    // The key is plural although the constant is singular.
    static constexpr std::string_view EventSchedule = "EventSchedules";
    // Plural in the key here too, unlike the three related keys below.
    static constexpr std::string_view BattlePass = "BattlePasses";
    static constexpr std::string_view BattlePassRewardTable = "BattlePassRewardTable";
    static constexpr std::string_view BattlePassExpTable = "BattlePassExpTable";
    static constexpr std::string_view BattlePassPriceOfLevel = "BattlePassPriceOfLevel";
    static constexpr std::string_view LoginBonus = "LoginBonus";
    static constexpr std::string_view LoginBonusRewardTable = "LoginBonusRewardTable";
    static constexpr std::string_view ResetTime = "ResetTime";
    static constexpr std::string_view SkillStairsResetPrice = "SkillStairsResetPrice";
    // The key ends in capital "URLs", unlike the constant's "Urls".
    static constexpr std::string_view ExternalUrls = "ExternalURLs";
    static constexpr std::string_view TrialCharacters = "TrialCharacters";
    static constexpr std::string_view MaintenanceInfo = "MaintenanceInfo";
    static constexpr std::string_view SupportedVersions = "SupportedVersions";
};

}  // namespace Orvik::SharedModels
