/*
 * Sorts a flat list of reward rows into pass groups and level groups once, in the constructor, and
 * answers later lookups by scanning those groups in order. GetRewards and GetPromoted both start
 * from the same private pass search and hand out copies of rows, so their results do not depend on
 * the table's lifetime. A single member list drives both JSON reading and writing, which keeps the
 * keys of the two directions the same.
 */
#include "src/data/BattlePassRewardTable.h"

#include <algorithm>

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kRowMembers = [](auto& v, auto& r) {
    v("BattlePassId", r.BattlePassId);
    v("Level", r.Level);
    v("RewardId", r.RewardId);
    v("Premium", r.Premium);
    v("Promoted", r.Promoted);
};

// Appends a group with the key and an empty list when nothing matches. The returned reference
// points into the vector, so a later append to that same vector can invalidate it.
template <class Groups, class Key, class Pred>
auto& FindOrAppend(Groups& groups, Key&& key, Pred matches) {
    const auto found = std::find_if(groups.begin(), groups.end(), matches);
    if (found != groups.end()) return *found;
    groups.push_back({std::forward<Key>(key), {}});
    return groups.back();
}
}  // namespace

BattlePassRewardTable::BattlePassRewardTable(const std::vector<BattlePassRewardTableRow>& rows) {
    for (const auto& row : rows) {
        // `pass` stays valid for the whole iteration because only its own Levels can grow below.
        // Rows (A,1), (B,1), (A,2) end up as A with levels 1 and 2, then B with level 1.
        auto& pass = FindOrAppend(rewardMap_, row.BattlePassId,
                                  [&](const PassRewards& p) { return p.BattlePassId == row.BattlePassId; });
        auto& level = FindOrAppend(pass.Levels, row.Level, [&](const LevelRewards& l) { return l.Level == row.Level; });
        level.Rows.push_back(row);
    }
}

const BattlePassRewardTable::PassRewards* BattlePassRewardTable::Find(std::string_view battlePassId) const {
    const auto found = std::find_if(rewardMap_.begin(), rewardMap_.end(),
                                    [&](const PassRewards& p) { return p.BattlePassId == battlePassId; });
    return found == rewardMap_.end() ? nullptr : &*found;
}

std::vector<BattlePassRewardTableRow> BattlePassRewardTable::GetRewards(std::string_view battlePassId,
                                                                        std::int32_t level) const {
    if (const auto* pass = Find(battlePassId)) {
        for (const auto& group : pass->Levels) {
            if (group.Level == level) return group.Rows;
        }
    }
    return {};
}

std::optional<BattlePassRewardTableRow> BattlePassRewardTable::GetPromoted(std::string_view battlePassId) const {
    if (const auto* pass = Find(battlePassId)) {
        // Group order is table order, not numeric: if level 5 is listed before level 2 and both
        // have a promoted row, the one of level 5 is returned.
        for (const auto& group : pass->Levels) {
            for (const auto& row : group.Rows) {
                if (row.Promoted) return row;
            }
        }
    }
    return std::nullopt;
}

void ReadJson(const Json::Reader& in, BattlePassRewardTableRow& value) { Json::ReadMembers(in, value, kRowMembers); }
void WriteJson(const Json::Writer& out, const BattlePassRewardTableRow& value) {
    Json::WriteMembers(out, value, kRowMembers);
}

}  // namespace Orvik::SharedModels
