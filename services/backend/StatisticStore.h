#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;

struct StatisticValue {
    std::string name;
    std::int32_t value = 0;
    std::uint32_t version = 0;
};

// A player's named counters.
class StatisticStore {
public:
    explicit StatisticStore(SqliteDatabase& db) : db_(db) {}

    // Only names the player has a value for, in the order asked.
    std::vector<StatisticValue> Get(const std::string& playerId, const std::vector<std::string>& names);
    void Set(const std::string& playerId, const std::string& name, std::int32_t value);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
