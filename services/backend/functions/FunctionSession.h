#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "services/backend/InventoryStore.h"
#include "services/backend/functions/GameTables.h"
#include "services/backend/functions/PlayerState.h"
#include "services/backend/functions/PubSubOutbox.h"
#include "src/data/DateTime.h"

namespace Orvik::Services::Backend {
class ServerApi;
}

namespace Orvik::Services::Backend::Functions {

// One call of a function: who calls, the title's tables, each touched player's read-only data, and
// the writes that go straight to the service (currencies, items, statistics, names). Those mark the
// session as written, after which a refusal must undo the call rather than answer "error".
class FunctionSession {
public:
    FunctionSession(ServerApi& server, std::string callerId);

    ServerApi& Server() { return server_; }
    const std::string& CallerId() const { return callerId_; }
    DateTime Now() const { return now_; }
    GameTables& Tables() { return tables_; }

    PlayerState& Caller() { return Player(callerId_); }
    PlayerState& Player(const std::string& playerId);
    bool PlayerExists(const std::string& playerId);

    // Reads
    std::vector<ItemInstanceRecord> Inventory(const std::string& playerId);
    std::map<std::string, std::int64_t> Balances(const std::string& playerId);
    std::int32_t Statistic(const std::string& playerId, const std::string& name);

    // Writes that take effect at once
    void AddVirtualCurrency(const std::string& playerId, const std::string& code, std::int64_t amount);
    void SubtractVirtualCurrency(const std::string& playerId, const std::string& code, std::int64_t amount);
    std::vector<ItemInstanceRecord> GrantItem(const std::string& playerId, const std::string& itemId);
    void ConsumeItemUses(const std::string& playerId, const std::string& itemId, std::int64_t count);
    void RemoveItem(const std::string& playerId, const std::string& instanceId);
    // Adds to counters; a counter stays within 32 bits.
    void AddStatistics(const std::string& playerId, const std::map<std::string, std::int64_t>& deltas);
    void SetStatistics(const std::string& playerId, const std::map<std::string, std::int32_t>& values);
    // False, with nothing written, when another player holds the name.
    bool TrySetDisplayName(const std::string& playerId, const std::string& displayName);
    // One side of a friend relation; no tags removes it.
    void SetFriendTags(const std::string& playerId, const std::string& friendId, const std::vector<std::string>& tags);
    void QueueNotification(const std::string& playerId, const std::string& notification);
    // The players a notification was queued for during this call.
    const std::set<std::string>& NotifiedPlayers() const { return notified_; }

    // What the call publishes once its changes are stored.
    PubSubOutbox& Outbox() { return outbox_; }

    bool Wrote() const { return wrote_; }
    // Writes every player's changed read-only data.
    void Commit();

private:
    ServerApi& server_;
    std::string callerId_;
    DateTime now_;
    GameTables tables_;
    std::map<std::string, std::unique_ptr<PlayerState>> players_;
    PubSubOutbox outbox_;
    std::set<std::string> notified_;
    bool wrote_ = false;
};

}  // namespace Orvik::Services::Backend::Functions
