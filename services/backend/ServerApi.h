#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/backend/AccountStore.h"
#include "services/backend/FriendStore.h"
#include "services/backend/GroupStore.h"
#include "services/backend/InventoryStore.h"
#include "services/backend/MatchmakingStore.h"
#include "services/backend/NotificationStore.h"
#include "services/backend/PlayerDataStore.h"
#include "services/backend/RealtimeSessionStore.h"
#include "services/backend/StatisticStore.h"
#include "services/backend/TitleStore.h"

namespace Orvik::Services::Backend {

class BackendStorage;

// The service's own functions: what cloud functions (and the client operations) use to read and
// change state under the title's rules. Every call runs inside the caller's transaction, so a
// function's payment and grant commit together or not at all. Ids from outside are checked here.
class ServerApi {
public:
    ServerApi(BackendStorage& storage, std::int64_t nowMillis) : storage_(storage), now_(nowMillis) {}

    std::int64_t NowMillis() const { return now_; }

    // Work that may run only once the request's changes are stored (telling other services of them);
    // the request runs it after its commit and drops it when it rolls back. It must not call back
    // into the service.
    void AfterCommit(std::function<void()> work) { afterCommit_.push_back(std::move(work)); }
    std::vector<std::function<void()>> TakeAfterCommit() { return std::move(afterCommit_); }
    // For a part of the request that is rolled back on its own: the work it added goes with it.
    std::size_t AfterCommitCount() const { return afterCommit_.size(); }
    void DropAfterCommit(std::size_t keep) {
        if (afterCommit_.size() > keep) afterCommit_.resize(keep);
    }

    // Accounts
    Account RequirePlayer(const std::string& playerId);
    // A new account with the title's initial balances.
    Account CreateAccount();
    void SetDisplayName(const std::string& playerId, const std::string& displayName);

    // Title data
    std::map<std::string, std::string> GetTitleData();
    std::optional<std::string> GetTitleDataValue(const std::string& key);
    // No value removes the key. "MaintenanceInfo" must be a readable record.
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    bool UnderMaintenance();

    // Player data; keys absent: all keys
    std::map<std::string, UserDataRecord> GetUserData(const std::string& playerId,
                                                      const std::optional<std::vector<std::string>>& keys = std::nullopt);
    std::map<std::string, UserDataRecord> GetUserReadOnlyData(
        const std::string& playerId, const std::optional<std::vector<std::string>>& keys = std::nullopt);
    void UpdateUserReadOnlyData(const std::string& playerId, const std::map<std::string, std::string>& values,
                                UserDataPermission permission);

    // Virtual currencies: every held code with its balance; sum currencies as the sum of their parts.
    std::map<std::string, std::int64_t> GetVirtualCurrency(const std::string& playerId);
    // Both answer the new balance. Amounts are not negative; a balance never goes below zero
    // (InsufficientFunds) nor past 32 bits. Taking from a sum currency takes from its parts in order.
    std::int64_t AddVirtualCurrency(const std::string& playerId, const std::string& code, std::int64_t amount);
    std::int64_t SubtractVirtualCurrency(const std::string& playerId, const std::string& code, std::int64_t amount);

    // Items
    std::vector<ItemInstanceRecord> GetInventory(const std::string& playerId);
    // One new instance per id, each id checked against that catalog.
    // Uses `count` uses of the player's instances of an item, oldest first; an instance without a
    // use count is one use. A used-up instance is removed. Refused (InsufficientFunds) with nothing
    // changed when the instances hold fewer uses.
    void ConsumeItemUses(const std::string& playerId, const std::string& itemId, std::int64_t count);
    std::vector<ItemInstanceRecord> GrantItems(const std::string& playerId, const std::string& catalogVersion,
                                               const std::vector<std::string>& itemIds);
    // One new instance carrying custom data (text to text, as the inventory answers it) and an
    // optional expiry in milliseconds since 1970; an instance past its expiry is no longer held.
    ItemInstanceRecord GrantItemWithData(const std::string& playerId, const std::string& catalogVersion, const std::string& itemId,
                                         const std::map<std::string, std::string>& customData,
                                         std::optional<std::int64_t> expiresAt = std::nullopt);
    void RemoveItem(const std::string& playerId, const std::string& instanceId);

    // Catalog
    CatalogItemRecord RequireCatalogItem(const std::string& catalogVersion, const std::string& itemId);
    // Stores: the stored body of one, or none.
    std::optional<StoreRecord> GetStore(const std::string& storeId);
    DropTableRecord RequireDropTable(const std::string& tableId);

    // Statistics
    std::vector<StatisticValue> GetStatistics(const std::string& playerId, const std::vector<std::string>& names);
    void UpdateStatistics(const std::string& playerId, const std::map<std::string, std::int32_t>& values);

    // Friends: each player's side of its relations, which the title's functions keep in step on
    // both sides. No tags removes that side.
    std::vector<FriendRecord> GetFriends(const std::string& playerId);
    std::optional<FriendRecord> GetFriend(const std::string& playerId, const std::string& friendId);
    void SetFriendTags(const std::string& playerId, const std::string& friendId, const std::vector<std::string>& tags);

    // Groups, as functions check who may tell whom about them.
    std::optional<GroupRecord> GetGroup(const std::string& groupId);
    std::set<std::string> GetGroupRoles(const std::string& groupId, const std::string& playerId);
    std::optional<GroupInvitationRecord> GetGroupInvitation(const std::string& groupId, const std::string& playerId);

    // Notifications waiting for a player (a notification record's JSON text), for the pub/sub
    // service to deliver; the oldest go when too many wait.
    void QueueNotification(const std::string& playerId, const std::string& notification);
    std::vector<std::string> TakeNotifications(const std::string& playerId);
    // The queues and what each player last sent another.
    NotificationStore& Notifications();

    // Realtime sessions: their hosts, verified players and tokens
    RealtimeSessionStore& RealtimeSessions();
    MatchmakingStore& Matchmaking();

private:
    CurrencyDefinition RequireCurrency(const std::string& code);

    BackendStorage& storage_;
    ItemInstanceRecord NewInstance(const std::string& catalogVersion, const std::string& itemId);

    std::int64_t now_;
    std::vector<std::function<void()>> afterCommit_;
    bool maintenanceWritten_ = false;
};

}  // namespace Orvik::Services::Backend
