/*
 * Carries out the operations on players, their currencies, items, data and friends, and on title
 * data, on top of the stores that storage_ hands out. A typical call checks its arguments,
 * confirms through RequirePlayer that the player exists, and then reads or writes one store;
 * failures are thrown as BackendError. The member now_, in milliseconds, stamps writes and decides
 * expiry, so checks within a call agree on the time. Sum currencies hold no balance of their own:
 * they are computed when read and spent from their parts. The Require helpers turn a missing
 * record into the matching error, so the code after them can rely on it.
 */
#include "services/backend/ServerApi.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/IsoTime.h"
#include "services/backend/MaintenanceSwitch.h"
#include "services/backend/SecureTokens.h"

namespace Orvik::Services::Backend {
namespace {

// Held in 64 bits although it is the 32-bit maximum, so that sums and comparisons with it are done
// without overflow.
constexpr std::int64_t kMaxBalance = std::numeric_limits<std::int32_t>::max();

// Zero is allowed. Since the upper bound equals the highest balance, adding an accepted amount to
// a valid balance stays far inside 64 bits.
void CheckAmount(std::int64_t amount) {
    if (amount < 0 || amount > kMaxBalance) throw BackendError::InvalidParam("Amount", "must be between 0 and 2147483647");
}

}  // namespace

// Many callers ignore the returned account and call this only for the error it throws.
Account ServerApi::RequirePlayer(const std::string& playerId) {
    auto account = storage_.Accounts().Find(playerId);
    if (!account) throw BackendError(BackendErrorCode::PlayerNotFound, "Player not found", {{"PlayFabId", {playerId}}});
    return *account;
}

Account ServerApi::CreateAccount() {
    Account account = storage_.Accounts().Create(now_);
    for (const auto& currency : storage_.Title().Currencies()) {
        // Price-only currencies cannot be held, and a sum is worked out from its parts, so neither
        // gets a stored balance.
        if (currency.priceOnly || !currency.sumOf.empty()) continue;
        storage_.Inventory().SetBalance(account.playerId, currency.code, currency.initialBalance);
    }
    auto defaults = storage_.Title().NewPlayerUserData();
    // New accounts get the seed's starting user data as private entries; with no defaults nothing
    // is written.
    if (!defaults.empty()) storage_.UserData().Update(account.playerId, defaults, UserDataPermission::Private, now_);
    return account;
}

void ServerApi::SetDisplayName(const std::string& playerId, const std::string& displayName) {
    // The limit counts bytes, not letters: 34 characters of three bytes each make 102 bytes and
    // are refused.
    if (displayName.empty() || displayName.size() > 100) {
        throw BackendError::InvalidParam("DisplayName", "must be 1 to 100 bytes");
    }
    RequirePlayer(playerId);
    storage_.Accounts().SetDisplayName(playerId, displayName);
}

std::map<std::string, std::string> ServerApi::GetTitleData() { return storage_.Title().TitleData(); }

std::optional<std::string> ServerApi::GetTitleDataValue(const std::string& key) {
    return storage_.Title().TitleDataValue(key);
}

// An empty optional is passed on to the store as it is and skips the validation, since there is no
// record to check.
void ServerApi::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    if (key.empty()) throw BackendError::InvalidParam("Key", "must not be empty");
    // Validated before the write, so a malformed maintenance record is never stored through this
    // method.
    if (key == "MaintenanceInfo" && value) MaintenanceSwitch::Validate(*value);
    storage_.Title().SetTitleData(key, value);
    if (key == "MaintenanceInfo") {
        // This request reads its own write from now on; others see it once it commits.
        maintenanceWritten_ = true;
        // Setting the shared cache right away would show other requests a value that might not be
        // committed. The callback holds copies of the cache handle and the value, not references
        // to this call's arguments, because it runs after the call has returned.
        if (auto cache = storage_.SharedMaintenance()) AfterCommit([cache, value] { cache->Set(value); });
    }
}

bool ServerApi::UnderMaintenance() {
    std::optional<std::string> record;
    // Two levels of optional keep two cases apart. An empty outer one means there is no cached
    // answer, so the store is read; a filled outer one with an empty inner one means the cache
    // knows that no record exists, and the store is left alone.
    std::optional<std::optional<std::string>> held;
    // Once this request has written the record, the cache may still hold the older one, so it is
    // bypassed and the request's own write is read from the store.
    if (auto* cache = storage_.Maintenance(); cache && !maintenanceWritten_) held = cache->Get();
    record = held ? *held : storage_.Title().TitleDataValue("MaintenanceInfo");
    // What is cached is the record, not the verdict, so each call judges it against the current
    // now_.
    return MaintenanceSwitch::Active(record, IsoTime::FromMillis(now_));
}

std::map<std::string, UserDataRecord> ServerApi::GetUserData(const std::string& playerId,
                                                             const std::optional<std::vector<std::string>>& keys) {
    RequirePlayer(playerId);
    return storage_.UserData().Get(playerId, keys, false);
}

std::map<std::string, UserDataRecord> ServerApi::GetUserReadOnlyData(const std::string& playerId,
                                                                     const std::optional<std::vector<std::string>>& keys) {
    RequirePlayer(playerId);
    return storage_.ReadOnlyData().Get(playerId, keys, false);
}

void ServerApi::UpdateUserReadOnlyData(const std::string& playerId, const std::map<std::string, std::string>& values,
                                       UserDataPermission permission) {
    RequirePlayer(playerId);
    // All keys are checked before the single update, so one empty key means that none of the
    // values is written.
    for (const auto& [key, value] : values) {
        if (key.empty()) throw BackendError::InvalidParam("Data", "keys must not be empty");
    }
    storage_.ReadOnlyData().Update(playerId, values, permission, now_);
}

// A price-only currency is reported as unknown, because no player can hold it. Sum currencies are
// returned, and the caller decides: adding refuses them, subtracting spreads over their parts.
CurrencyDefinition ServerApi::RequireCurrency(const std::string& code) {
    auto currency = storage_.Title().Currency(code);
    if (!currency || currency->priceOnly) {
        throw BackendError(BackendErrorCode::InvalidVirtualCurrency, "Unknown virtual currency", {{"VirtualCurrency", {code}}});
    }
    return *currency;
}

// The result lists every currency a player can hold, including those without a stored balance,
// which read as 0. Stored balances of codes that the title does not define are left out.
std::map<std::string, std::int64_t> ServerApi::GetVirtualCurrency(const std::string& playerId) {
    RequirePlayer(playerId);
    auto stored = storage_.Inventory().Balances(playerId);
    std::map<std::string, std::int64_t> balances;
    for (const auto& currency : storage_.Title().Currencies()) {
        if (currency.priceOnly) continue;
        if (currency.sumOf.empty()) {
            balances[currency.code] = stored.count(currency.code) ? stored[currency.code] : 0;
            continue;
        }
        std::int64_t sum = 0;
        for (const auto& part : currency.sumOf) sum += stored.count(part) ? stored[part] : 0;
        // Parts can together pass the limit of one balance: two parts of 2000000000 add up to
        // 4000000000 and are shown as 2147483647.
        balances[currency.code] = std::min(sum, kMaxBalance);
    }
    return balances;
}

std::int64_t ServerApi::AddVirtualCurrency(const std::string& playerId, const std::string& code, std::int64_t amount) {
    CheckAmount(amount);
    RequirePlayer(playerId);
    auto currency = RequireCurrency(code);
    // An amount added to a sum would have no defined place to go, so the caller has to name a
    // part.
    if (!currency.sumOf.empty()) {
        throw BackendError(BackendErrorCode::InvalidVirtualCurrency, code + " is a sum; add to one of its parts",
                           {{"VirtualCurrency", {code}}});
    }
    auto balance = storage_.Inventory().Balance(playerId, code);
    // The limit itself can be reached: with a balance of 2147483600, adding 47 is accepted and
    // adding 48 is refused.
    if (balance + amount > kMaxBalance) {
        throw BackendError::InvalidParam("Amount", "would take the balance past 2147483647");
    }
    storage_.Inventory().SetBalance(playerId, code, balance + amount);
    return balance + amount;
}

// Treats a plain currency as a list with one part, so both kinds share the same path. Returns what
// is left over all parts together.
std::int64_t ServerApi::SubtractVirtualCurrency(const std::string& playerId, const std::string& code, std::int64_t amount) {
    CheckAmount(amount);
    RequirePlayer(playerId);
    auto currency = RequireCurrency(code);
    auto parts = currency.sumOf.empty() ? std::vector<std::string>{code} : currency.sumOf;
    std::vector<std::int64_t> balances;
    std::int64_t total = 0;
    for (const auto& part : parts) {
        balances.push_back(storage_.Inventory().Balance(playerId, part));
        total += balances.back();
    }
    // The total is compared before anything is written, so a player who cannot pay in full keeps
    // every part untouched.
    if (total < amount) {
        throw BackendError(BackendErrorCode::InsufficientFunds, "Insufficient " + code,
                           {{"VirtualCurrency", {code}}, {"Balance", {std::to_string(total)}}});
    }
    std::int64_t left = amount;
    // Parts are emptied in the order SumOf lists them. With parts of 30 and 50 and an amount of
    // 60, the first goes to 0, the second to 20, and 20 is returned. An amount of 0 writes
    // nothing.
    for (std::size_t i = 0; i < parts.size() && left > 0; ++i) {
        std::int64_t taken = std::min(left, balances[i]);
        storage_.Inventory().SetBalance(playerId, parts[i], balances[i] - taken);
        left -= taken;
    }
    return total - amount;
}

std::vector<ItemInstanceRecord> ServerApi::GetInventory(const std::string& playerId) {
    RequirePlayer(playerId);
    auto items = storage_.Inventory().Items(playerId);
    // An item expires at the very millisecond of expiresAt, and one without that time never does.
    // Expired items are only left out of the answer; their records are not removed here.
    std::erase_if(items, [&](const ItemInstanceRecord& item) { return item.expiresAt && *item.expiresAt <= now_; });
    return items;
}

std::optional<StoreRecord> ServerApi::GetStore(const std::string& storeId) { return storage_.Title().Store(storeId); }

// Both values are needed, because item ids are unique only within one catalog version.
CatalogItemRecord ServerApi::RequireCatalogItem(const std::string& catalogVersion, const std::string& itemId) {
    auto item = storage_.Title().CatalogItem(catalogVersion, itemId);
    if (!item) {
        throw BackendError(BackendErrorCode::ItemNotFound, "Item not found in catalog",
                           {{"ItemId", {itemId}}, {"CatalogVersion", {catalogVersion}}});
    }
    return *item;
}

DropTableRecord ServerApi::RequireDropTable(const std::string& tableId) {
    auto table = storage_.Title().DropTable(tableId);
    if (!table) throw BackendError(BackendErrorCode::DropTableNotFound, "Drop table not found", {{"TableId", {tableId}}});
    return *table;
}

// Takes uses from the player's instances of one item in the order the store returns them. With
// instances of 3 uses, no count and 5 uses, consuming 6 removes the first two and leaves 3 on the
// last.
void ServerApi::ConsumeItemUses(const std::string& playerId, const std::string& itemId, std::int64_t count) {
    CheckAmount(count);
    RequirePlayer(playerId);
    std::vector<ItemInstanceRecord> held;
    std::int64_t total = 0;
    for (auto& item : storage_.Inventory().Items(playerId)) {
        if (item.itemId != itemId) continue;
        // An instance without a use count counts as one use, and a negative count as none. The
        // loop below must weigh instances in the same way, or the total checked here would not
        // match what it can take.
        total += std::max<std::int64_t>(item.remainingUses.value_or(1), 0);
        held.push_back(std::move(item));
    }
    // Checked before the first write, so a request for too many uses changes nothing.
    if (total < count) {
        throw BackendError(BackendErrorCode::InsufficientFunds, "Insufficient uses of " + itemId,
                           {{"ItemId", {itemId}}, {"RemainingUses", {std::to_string(total)}}});
    }
    std::int64_t left = count;
    for (std::size_t i = 0; i < held.size() && left > 0; ++i) {
        const auto uses = std::max<std::int64_t>(held[i].remainingUses.value_or(1), 0);
        const auto taken = std::min(left, uses);
        // This also removes an instance that had no uses left when the loop came to it, since 0
        // minus 0 is 0.
        if (uses - taken == 0) {
            storage_.Inventory().RemoveItem(playerId, held[i].instanceId);
        } else {
            storage_.Inventory().SetRemainingUses(playerId, held[i].instanceId, uses - taken);
        }
        left -= taken;
    }
}

// Builds the instance from its catalog item but does not store it, so that callers can add their
// own data before they call AddItem. A Bundle in the item's body is not opened here.
ItemInstanceRecord ServerApi::NewInstance(const std::string& catalogVersion, const std::string& itemId) {
    auto item = RequireCatalogItem(catalogVersion, itemId);
    auto body = nlohmann::json::parse(item.body);
    ItemInstanceRecord instance;
    // The default of 8 random bytes gives an id of 16 hexadecimal digits.
    instance.instanceId = SecureTokens::NewId();
    instance.itemId = item.itemId;
    instance.itemClass = item.itemClass;
    instance.catalogVersion = item.catalogVersion;
    if (body.contains("DisplayName") && body["DisplayName"].is_string()) instance.displayName = body["DisplayName"];
    instance.grantedAt = now_;
    auto consumable = body.find("Consumable");
    // Without a UsageCount remainingUses stays unset, which ConsumeItemUses later treats as a
    // single use.
    if (consumable != body.end() && consumable->is_object() && consumable->contains("UsageCount")) {
        instance.remainingUses = (*consumable)["UsageCount"].get<std::int64_t>();
    }
    return instance;
}

std::vector<ItemInstanceRecord> ServerApi::GrantItems(const std::string& playerId, const std::string& catalogVersion,
                                                      const std::vector<std::string>& itemIds) {
    RequirePlayer(playerId);
    std::vector<ItemInstanceRecord> granted;
    // An id listed twice gives two instances, each with an instance id of its own.
    for (const auto& itemId : itemIds) {
        auto instance = NewInstance(catalogVersion, itemId);
        storage_.Inventory().AddItem(playerId, instance);
        granted.push_back(std::move(instance));
    }
    return granted;
}

ItemInstanceRecord ServerApi::GrantItemWithData(const std::string& playerId, const std::string& catalogVersion, const std::string& itemId,
                                                const std::map<std::string, std::string>& customData,
                                                std::optional<std::int64_t> expiresAt) {
    RequirePlayer(playerId);
    auto instance = NewInstance(catalogVersion, itemId);
    // The map is stored as the text of a JSON object. An empty map leaves customData unset instead
    // of storing an empty object.
    if (!customData.empty()) instance.customData = nlohmann::json(customData).dump();
    // Set before AddItem so that it is stored with the instance. It is compared with now_, so it
    // must be in milliseconds too.
    instance.expiresAt = expiresAt;
    storage_.Inventory().AddItem(playerId, instance);
    return instance;
}

void ServerApi::RemoveItem(const std::string& playerId, const std::string& instanceId) {
    RequirePlayer(playerId);
    storage_.Inventory().RemoveItem(playerId, instanceId);
}

std::vector<StatisticValue> ServerApi::GetStatistics(const std::string& playerId, const std::vector<std::string>& names) {
    RequirePlayer(playerId);
    return storage_.Statistics().Get(playerId, names);
}

void ServerApi::UpdateStatistics(const std::string& playerId, const std::map<std::string, std::int32_t>& values) {
    RequirePlayer(playerId);
    for (const auto& [name, value] : values) {
        if (name.empty()) throw BackendError::InvalidParam("StatisticName", "must not be empty");
        storage_.Statistics().Set(playerId, name, value);
    }
}

std::vector<FriendRecord> ServerApi::GetFriends(const std::string& playerId) { return storage_.Friends().List(playerId); }

std::optional<FriendRecord> ServerApi::GetFriend(const std::string& playerId, const std::string& friendId) {
    return storage_.Friends().Find(playerId, friendId);
}

// Replaces the tags on one side only: the entry in playerId's list changes and the friend's own
// list does not. An empty list of tags means the entry itself goes. Both players must exist, even
// for a removal.
void ServerApi::SetFriendTags(const std::string& playerId, const std::string& friendId,
                              const std::vector<std::string>& tags) {
    RequirePlayer(playerId);
    RequirePlayer(friendId);
    if (tags.empty()) {
        storage_.Friends().Remove(playerId, friendId);
    } else {
        storage_.Friends().Put(playerId, friendId, tags, now_);
    }
}

std::optional<GroupRecord> ServerApi::GetGroup(const std::string& groupId) { return storage_.Groups().Find(groupId); }

std::set<std::string> ServerApi::GetGroupRoles(const std::string& groupId, const std::string& playerId) {
    return storage_.Groups().RolesOf(groupId, playerId);
}

std::optional<GroupInvitationRecord> ServerApi::GetGroupInvitation(const std::string& groupId,
                                                                   const std::string& playerId) {
    return storage_.Groups().FindInvitation(groupId, playerId, now_);
}

void ServerApi::QueueNotification(const std::string& playerId, const std::string& notification) {
    RequirePlayer(playerId);
    storage_.Notifications().Queue(playerId, notification, now_);
}

std::vector<std::string> ServerApi::TakeNotifications(const std::string& playerId) {
    return storage_.Notifications().Take(playerId);
}

// Callers get the store itself, so the player check in QueueNotification does not cover what they
// do with it.
NotificationStore& ServerApi::Notifications() { return storage_.Notifications(); }

RealtimeSessionStore& ServerApi::RealtimeSessions() { return storage_.RealtimeSessions(); }

MatchmakingStore& ServerApi::Matchmaking() { return storage_.Matchmaking(); }

}  // namespace Orvik::Services::Backend
