/*
 * Turns title data JSON and catalog entries into typed lookups for the functions. Skins, roles,
 * stairs, sharing ranges, scenario rewards and crystal amounts are parsed on the first lookup and
 * kept in maps; the other tables are parsed again on every call. The session owns this object, so
 * the caches last for one function call and changed title data is picked up by the next. Character
 * and skin ids are stored in canonical form, and callers must pass them in that form too.
 */
#include "services/backend/functions/GameTables.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/ServerApi.h"
#include "src/data/CharacterRoleTable.h"
#include "src/data/Guid.h"
#include "src/data/Json.h"
#include "src/data/SkillSharingRangeTable.h"
#include "src/data/TitleDataKey.h"
#include "src/data/TrialCharacter.h"

namespace Orvik::Services::Backend::Functions {

namespace {

// A row of the skin table as title data holds it.
struct CharacterSkinTableRow {
    std::string SkinId;
    std::string CharacterId;
    bool IsDefault = false;
    std::string Rarity = "N";
    std::string SeriesId;
};

// One member list drives both reading and writing, so the two cannot disagree on a name. The row
// parameter is auto& to accept the const row when writing.
constexpr auto kSkinRowMembers = [](auto& v, auto& r) {
    v("SkinId", r.SkinId);
    v("CharacterId", r.CharacterId);
    v("IsDefault", r.IsDefault);
    v("Rarity", r.Rarity);
    v("SeriesId", r.SeriesId);
};

// Far above any table's amount; a larger one is a typo that would flood balances.
constexpr std::int32_t kMaxRedeemCrystalAmount = 1'000'000;

void ReadJson(const Json::Reader& in, CharacterSkinTableRow& value) { Json::ReadMembers(in, value, kSkinRowMembers); }
[[maybe_unused]] void WriteJson(const Json::Writer& out, const CharacterSkinTableRow& value) {
    Json::WriteMembers(out, value, kSkinRowMembers);
}

}  // namespace

// An empty result means the key has no value, which lets callers tell a missing table from an
// empty one. Lenient reading accepts enumerations by name or number. The template is defined here,
// so it can be used only within this source file.
template <class T>
std::optional<T> GameTables::Parsed(const char* key, bool lenient) {
    auto text = server_.GetTitleDataValue(key);
    if (!text) return std::nullopt;
    return Json::Parse<T>(*text, {.lenient = lenient});
}

// For callers to whom a missing table and an empty one mean the same: both give an empty list.
template <class T>
std::vector<T> GameTables::List(const char* key, bool lenient) {
    return Parsed<std::vector<T>>(key, lenient).value_or(std::vector<T>{});
}

// Lets ids written differently meet at one map key: a row in capitals and a request in lower case
// both become the same lower-case text.
std::optional<std::string> GameTables::CanonicalId(const std::string& text) {
    auto guid = Guid::TryParse(text);
    if (!guid) return std::nullopt;
    return guid->ToString();
}

std::optional<CatalogItemRecord> GameTables::CatalogItem(const std::string& itemId) {
    try {
        return server_.RequireCatalogItem(kCatalogVersion, itemId);
    } catch (const BackendError& e) {
        // An unknown item is an ordinary result; any other backend error is rethrown, so it cannot
        // pass for a missing item.
        if (e.Code() != BackendErrorCode::ItemNotFound) throw;
        return std::nullopt;
    }
}

// False both for an item of another class and for an id the catalog does not know.
bool GameTables::IsCatalogItemOfClass(const std::string& itemId, const std::string& itemClass) {
    auto item = CatalogItem(itemId);
    return item && item->itemClass == itemClass;
}

void GameTables::LoadSkins() {
    if (skins_) return;
    // The empty map marks the table as loaded, so a title without skins is not read again on every
    // lookup.
    skins_.emplace();
    for (const auto& row : List<CharacterSkinTableRow>(kCharacterSkinTableKey)) {
        auto id = CanonicalId(row.SkinId);
        auto character = CanonicalId(row.CharacterId);
        // A row is skipped when either id is not a GUID, so one bad row does not cost the rest of
        // the table.
        if (!id || !character) continue;
        // The first row of a repeated skin wins. The order list grows only on a real insertion, so
        // it holds each id once and each of its ids is a key of the map.
        if (skins_->emplace(*id, SkinRow{*character, row.IsDefault, row.Rarity, row.SeriesId}).second)
            skinOrder_.push_back(*id);
    }
}

std::optional<GameTables::SkinRow> GameTables::Skin(const std::string& skinId) {
    LoadSkins();
    auto it = skins_->find(skinId);
    if (it == skins_->end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> GameTables::SeriesSkins(const std::string& seriesId) {
    std::vector<std::string> series;
    // Skins without a series have an empty SeriesId; without this check an empty request would
    // return all of them.
    if (seriesId.empty()) return series;
    LoadSkins();
    // Walks the order list because the map sorts by id. With rows B, A in one series and C in
    // another, the result is B, A.
    for (const auto& id : skinOrder_) {
        if (skins_->at(id).SeriesId == seriesId) series.push_back(id);
    }
    return series;
}

std::optional<std::int32_t> GameTables::RedeemCrystalAmount(const std::string& rarity) {
    if (!crystalAmounts_) {
        crystalAmounts_ = Parsed<std::map<std::string, std::int32_t>>(kRedeemCrystalAmountsKey)
                              .value_or(std::map<std::string, std::int32_t>{});
    }
    auto it = crystalAmounts_->find(rarity);
    // An amount outside 0 to 1,000,000 is treated as if the rarity were not listed. 0 and
    // 1,000,000 themselves are valid, so callers must tell an amount of 0 from no amount.
    if (it == crystalAmounts_->end() || it->second < 0 || it->second > kMaxRedeemCrystalAmount) return std::nullopt;
    return it->second;
}

bool GameTables::OnTrial(const std::string& characterId, Orvik::DateTime now) {
    for (const auto& trial : List<SharedModels::TrialCharacter>(kTrialCharactersKey, true)) {
        // A row whose id is not a GUID gives an empty optional, which equals no text. A character
        // may have several rows, and one running trial is enough.
        if (CanonicalId(trial.CharacterId) == characterId && trial.InSession(now)) return true;
    }
    return false;
}

bool GameTables::IsDefaultCharacter(const std::string& characterId) {
    for (const auto& id : List<std::string>(kDefaultCharactersKey, true)) {
        // The row is brought to canonical form but the parameter is not, so an id passed in
        // capitals would not match.
        if (CanonicalId(id) == characterId) return true;
    }
    return false;
}

std::optional<SharedModels::PlayerRole> GameTables::CharacterRole(const std::string& characterId) {
    if (!roles_) {
        roles_.emplace();
        for (const auto& row : List<SharedModel::CharacterRoleTable>(kCharacterRoleTableKey)) {
            // Assignment lets the last row of a repeated character win, unlike the skin table,
            // where the first does.
            if (auto id = CanonicalId(row.CharacterId)) (*roles_)[*id] = row.Role;
        }
    }
    auto it = roles_->find(characterId);
    if (it == roles_->end()) return std::nullopt;
    return it->second;
}

// The pointer refers into the cached map, so it is valid only as long as this object lives. Null
// means the character has no table.
const SharedModel::SkillStairsTable* GameTables::SkillStairs(const std::string& characterId) {
    if (!stairs_) {
        stairs_.emplace();
        for (auto& table : List<SharedModel::SkillStairsTable>(kSkillStairsTableKey)) {
            // The id is worked out before the table is moved into the map, because the move may
            // empty CharacterId.
            if (auto id = CanonicalId(table.CharacterId)) (*stairs_)[*id] = std::move(table);
        }
    }
    auto it = stairs_->find(characterId);
    return it == stairs_->end() ? nullptr : &it->second;
}

// Keyed by the skill id exactly as the table spells it; no canonical form is applied, so the
// caller's text must match it.
std::optional<SharedModels::PlayerRole> GameTables::SkillSharingRange(const std::string& skillId) {
    if (!sharing_) {
        sharing_.emplace();
        for (const auto& row : List<SharedModel::SkillSharingRangeTable>(kSkillSharingRangeTableKey)) {
            (*sharing_)[row.SkillId] = row.Role;
        }
    }
    auto it = sharing_->find(skillId);
    if (it == sharing_->end()) return std::nullopt;
    return it->second;
}

const SharedModel::ScenarioRewardTable* GameTables::ScenarioReward(const std::string& scenarioId) {
    if (!scenarios_) {
        scenarios_.emplace();
        // The key is taken from row.Id before the row's contents move, since std::move is only a
        // cast and the assignment runs last. The ids are used as written.
        for (auto& row : List<SharedModel::ScenarioRewardTable>(kScenarioRewardTableKey)) {
            (*scenarios_)[row.Id] = std::move(row);
        }
    }
    auto it = scenarios_->find(scenarioId);
    return it == scenarios_->end() ? nullptr : &it->second;
}

// An exact, case-sensitive match. Without the table no queue counts as a rank match queue.
bool GameTables::IsRankMatchQueue(const std::string& queueName) {
    auto queues = List<std::string>(kRankMatchQueuesKey);
    return std::find(queues.begin(), queues.end(), queueName) != queues.end();
}

std::optional<SharedModels::PlayerExpTable> GameTables::PlayerExpTable() {
    auto rows = Parsed<std::vector<SharedModels::PlayerExpTableRow>>("PlayerExpTable");
    // A table without rows is reported like a missing one, so a caller that gets a table can rely
    // on at least one row.
    if (!rows || rows->empty()) return std::nullopt;
    return SharedModels::PlayerExpTable{std::move(*rows)};
}

std::optional<SharedModels::CharacterExpTable> GameTables::CharacterExpTable() {
    auto rows = Parsed<std::vector<SharedModels::CharacterExpTableRow>>("CharacterExpTable");
    if (!rows || rows->empty()) return std::nullopt;
    return SharedModels::CharacterExpTable{std::move(*rows)};
}

std::optional<SharedModel::SkillStairsResetPrice> GameTables::SkillStairsResetPrice() {
    // The key is handed over as a plain C string, so the constant behind data() has to end in a
    // null character.
    return Parsed<SharedModel::SkillStairsResetPrice>(SharedModels::TitleDataKey::SkillStairsResetPrice.data());
}

SharedModels::ResetTime GameTables::ResetTime() {
    return Parsed<SharedModels::ResetTime>(SharedModels::TitleDataKey::ResetTime.data())
        .value_or(SharedModels::ResetTime{});
}

// Without title data this is an empty list, as with the rewards and event schedules, so callers
// can loop without a check.
std::vector<SharedModels::LoginBonusRaw> GameTables::LoginBonuses() {
    return List<SharedModels::LoginBonusRaw>(SharedModels::TitleDataKey::LoginBonus.data());
}

std::vector<SharedModels::LoginBonusReward> GameTables::LoginBonusRewards() {
    return List<SharedModels::LoginBonusReward>(SharedModels::TitleDataKey::LoginBonusRewardTable.data());
}

std::optional<SharedModels::MasterLottery> GameTables::Lottery(const std::string& lotteryId) {
    // The first lottery with exactly this id wins. The list is a temporary of this loop, so the
    // match is moved out and returned by value, not by pointer as with the cached tables.
    for (auto& lottery : List<SharedModels::MasterLottery>(kLotteriesKey, true))
        if (lottery.LotteryId == lotteryId) return std::move(lottery);
    return std::nullopt;
}

std::vector<SharedModels::EventSchedule> GameTables::EventSchedules() {
    return List<SharedModels::EventSchedule>(SharedModels::TitleDataKey::EventSchedule.data());
}

std::vector<SharedModels::MasterAchievement> GameTables::Achievements() {
    // Read as the client reads it: reset types by name or number.
    return List<SharedModels::MasterAchievement>("Achievements", true);
}

}  // namespace Orvik::Services::Backend::Functions
