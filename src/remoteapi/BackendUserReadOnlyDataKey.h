/*
 * Holds the texts under which read-only player data is stored, and the table
 * BackendUserReadOnlyDataAPI fills its cache from. KeysDroppedBy picks its keys from the same
 * constants, so a key must be in AllKeys for a clear to have any effect on it.
 */
#pragma once
#include <array>
#include <string_view>

namespace Orvik::RemoteAPI {

// The read-only keys the backend's functions write. Lottery is only a prefix ("Lottery-<id>") and
// not among AllKeys.
struct BackendUserReadOnlyDataKey {
    // The text, not the constant's name, goes to the backend. The two differ for Achievement,
    // BattleRecord, GrantedHistory, ConsumedHistory and PresentBoxHistory, whose texts are
    // plurals.
    static constexpr std::string_view Achievement = "Achievements";
    static constexpr std::string_view PublicProfile = "PublicProfile";
    static constexpr std::string_view CharacterSetting = "CharacterSetting";
    static constexpr std::string_view CharacterStatus = "CharacterStatus";
    static constexpr std::string_view BattleRecord = "BattleRecords";
    static constexpr std::string_view ScenarioStatus = "ScenarioStatus";
    static constexpr std::string_view PlayerStatus = "PlayerStatus";
    static constexpr std::string_view LastBattleResult = "LastBattleResult";
    static constexpr std::string_view LastBattleLazyResult = "LastBattleLazyResult";
    // The hyphen is already included, so only the id is appended: id 12 gives "Lottery-12".
    static constexpr std::string_view Lottery = "Lottery-";
    static constexpr std::string_view BattlePassStatus = "BattlePassStatus";
    static constexpr std::string_view BattleParticipation = "BattleParticipation";
    static constexpr std::string_view LoginBonusStatus = "LoginBonusStatus";
    static constexpr std::string_view SkillStairsStatus = "SkillStairsStatus";
    static constexpr std::string_view StoreItemStockStatus = "StoreItemStockStatus";
    static constexpr std::string_view SkillSlotStatus = "SkillSlotStatus";
    static constexpr std::string_view ChatBan = "ChatBan";
    static constexpr std::string_view GrantedHistory = "GrantedHistories";
    static constexpr std::string_view ConsumedHistory = "ConsumedHistories";
    static constexpr std::string_view PresentBoxHistory = "PresentBoxHistories";

    // Nineteen of the twenty constants, Lottery being the one left out. A key added above but not
    // here cannot be read through the cache; one that should go stale with an event also needs a
    // place in KeysDroppedBy.
    static constexpr std::array<std::string_view, 19> AllKeys{
        Achievement,          PublicProfile,        CharacterSetting,    CharacterStatus,
        BattleRecord,         ScenarioStatus,       PlayerStatus,        LastBattleResult,
        LastBattleLazyResult, BattlePassStatus,     BattleParticipation, LoginBonusStatus,
        SkillStairsStatus,    StoreItemStockStatus, SkillSlotStatus,     ChatBan,
        GrantedHistory,       ConsumedHistory,      PresentBoxHistory};
};

}  // namespace Orvik::RemoteAPI
