/*
 * Turns a source word into localized text by scanning one of two fixed tables. GrantedReason and
 * ConsumedReason differ only in the table they pass to Lookup, which returns the string table's
 * text on a match and UnknownReason otherwise. The tables hold keys rather than text, so the text
 * is fetched anew on each call.
 */
#include "src/shop/ReasonStringTable.h"

#include <array>
#include <utility>

#include "src/strings/StringTable.h"

namespace Orvik::Shop {

namespace {

using Entry = std::pair<std::string_view, StringTableKey>;

// The stated size must equal the number of rows. A spare slot would hold an empty word, and an
// empty source would then match it instead of ending at UnknownReason.
constexpr std::array<Entry, 8> kGranted{{
    {"AchievementReward", StringTableKey::GrantedSource_AchievementReward},
    {"FinishBattle", StringTableKey::GrantedSource_FinishBattle},
    {"BattlePassReward", StringTableKey::GrantedSource_BattlePassReward},
    {"LoginBonus", StringTableKey::GrantedSource_LoginBonus},
    {"DrawLottery", StringTableKey::GrantedSource_DrawLottery},
    {"ReadScenario", StringTableKey::GrantedSource_ReadScenario},
    {"PurchaseItem", StringTableKey::GrantedSource_PurchaseItem},
    {"PresentBox", StringTableKey::GrantedSource_PresentBox},
}};

// DrawLottery and PurchaseItem stand in both tables under different keys, so the caller's choice
// of method decides the text. LoginBonus is in the granted table alone:
// ConsumedReason("LoginBonus") gives UnknownReason.
constexpr std::array<Entry, 6> kConsumed{{
    {"StartBattle", StringTableKey::ConsumedSource_StartBattle},
    {"DrawLottery", StringTableKey::ConsumedSource_DrawLottery},
    {"LoginPack", StringTableKey::ConsumedSource_LoginPack},
    {"PurchaseBattlePassLevel", StringTableKey::ConsumedSource_PurchaseBattlePassLevel},
    {"PurchaseItem", StringTableKey::ConsumedSource_PurchaseItem},
    {"ResetSkillStairs", StringTableKey::ConsumedSource_ResetSkillStairs},
}};

template <std::size_t N>
std::string Lookup(const std::array<Entry, N>& table, std::string_view source, Orvik::StringTable* strings) {
    for (const auto& [word, key] : table) {
        // A known word without a string table gives UndefinedText, which keeps that case apart
        // from an unknown word.
        if (word == source) return strings ? strings->GetLocalized(key) : std::string(Orvik::StringTable::UndefinedText);
    }
    return std::string(ReasonStringTable::UnknownReason);
}

}  // namespace

std::string ReasonStringTable::GrantedReason(std::string_view source) const { return Lookup(kGranted, source, StringTable.get()); }

std::string ReasonStringTable::ConsumedReason(std::string_view source) const { return Lookup(kConsumed, source, StringTable.get()); }

}  // namespace Orvik::Shop
