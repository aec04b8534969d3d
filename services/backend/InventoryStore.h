#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;

struct ItemInstanceRecord {
    std::string instanceId;
    std::string itemId;
    std::string itemClass;
    std::string catalogVersion;
    std::optional<std::string> displayName;
    std::int64_t grantedAt = 0;
    std::optional<std::int64_t> remainingUses;
    std::optional<std::string> customData;  // JSON object text, text to text
    std::optional<std::int64_t> expiresAt;   // milliseconds since 1970; none never expires
};

// A player's item instances and stored currency balances. Rules (which codes exist, sums) are
// the server API's; this store only refuses to let a balance go below zero or past 32 bits.
class InventoryStore {
public:
    explicit InventoryStore(SqliteDatabase& db) : db_(db) {}

    std::vector<ItemInstanceRecord> Items(const std::string& playerId);
    void AddItem(const std::string& playerId, const ItemInstanceRecord& item);
    void SetRemainingUses(const std::string& playerId, const std::string& instanceId, std::int64_t uses);
    void RemoveItem(const std::string& playerId, const std::string& instanceId);

    std::map<std::string, std::int64_t> Balances(const std::string& playerId);
    std::int64_t Balance(const std::string& playerId, const std::string& code);
    void SetBalance(const std::string& playerId, const std::string& code, std::int64_t balance);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
