/*
 * Reads and upserts a player's integer counters, one row per player and name in the statistics
 * table. Get runs one prepared lookup per distinct name, while Set names only the value on a
 * conflict, so its update does not itself change the version that Get returns.
 */
#include "services/backend/StatisticStore.h"

#include <set>

#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

std::vector<StatisticValue> StatisticStore::Get(const std::string& playerId, const std::vector<std::string>& names) {
    std::vector<StatisticValue> values;
    std::set<std::string> seen;
    auto stmt = db_.Prepare("SELECT value, version FROM statistics WHERE player_id = ?1 AND name = ?2");
    for (const auto& name : names) {
        // A name asked twice is answered once, at its first place: "a", "b", "a" gives "a", "b".
        if (!seen.insert(name).second) continue;
        stmt.Reset();
        stmt.BindAll(playerId, name);
        if (stmt.Step()) {
            values.push_back({name, static_cast<std::int32_t>(stmt.Int(0)), static_cast<std::uint32_t>(stmt.Int(1))});
        }
    }
    return values;
}

void StatisticStore::Set(const std::string& playerId, const std::string& name, std::int32_t value) {
    db_.Prepare("INSERT INTO statistics (player_id, name, value) VALUES (?1, ?2, ?3)"
                " ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value")
        .BindAll(playerId, name, static_cast<std::int64_t>(value))
        .Run();
}

}  // namespace Orvik::Services::Backend
