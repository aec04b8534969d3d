/*
 * Holds the state of one function call on top of the server API. Read-only player data is cached
 * in one PlayerState per player and reaches the server only in Commit, while the other writes go
 * to the server at once and raise a flag. The caller of the session reads that flag to tell a
 * refusal that changed nothing from one that came too late, so a new direct write here has to
 * raise it too.
 */
#include "services/backend/functions/FunctionSession.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "services/backend/BackendError.h"
#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend::Functions {

// The server clock is read once, so every time check within the call sees the same moment.
FunctionSession::FunctionSession(ServerApi& server, std::string callerId)
    : server_(server),
      callerId_(std::move(callerId)),
      now_(std::chrono::time_point_cast<Ticks>(
          std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(server.NowMillis())))),
      tables_(server) {}

// Creates the state on first use and returns the same object afterwards, so edits made by separate
// steps add up and Commit flushes each player once.
PlayerState& FunctionSession::Player(const std::string& playerId) {
    auto& slot = players_[playerId];
    if (!slot) slot = std::make_unique<PlayerState>(server_, playerId);
    return *slot;
}

bool FunctionSession::PlayerExists(const std::string& playerId) {
    try {
        server_.RequirePlayer(playerId);
        return true;
    } catch (const BackendError& e) {
        // Only "not found" means false; any other backend error passes on, so it is not mistaken
        // for a missing player.
        if (e.Code() != BackendErrorCode::PlayerNotFound) throw;
        return false;
    }
}

std::vector<ItemInstanceRecord> FunctionSession::Inventory(const std::string& playerId) {
    return server_.GetInventory(playerId);
}

std::map<std::string, std::int64_t> FunctionSession::Balances(const std::string& playerId) {
    return server_.GetVirtualCurrency(playerId);
}

std::int32_t FunctionSession::Statistic(const std::string& playerId, const std::string& name) {
    auto values = server_.GetStatistics(playerId, {name});
    // A statistic the player has no value for reads as 0.
    return values.empty() ? 0 : values.front().value;
}

void FunctionSession::AddVirtualCurrency(const std::string& playerId, const std::string& code, std::int64_t amount) {
    // Raised before the call, so a write that throws still counts as written.
    wrote_ = true;
    server_.AddVirtualCurrency(playerId, code, amount);
}

void FunctionSession::SubtractVirtualCurrency(const std::string& playerId, const std::string& code,
                                              std::int64_t amount) {
    wrote_ = true;
    server_.SubtractVirtualCurrency(playerId, code, amount);
}

std::vector<ItemInstanceRecord> FunctionSession::GrantItem(const std::string& playerId, const std::string& itemId) {
    wrote_ = true;
    return server_.GrantItems(playerId, GameTables::kCatalogVersion, {itemId});
}

void FunctionSession::RemoveItem(const std::string& playerId, const std::string& instanceId) {
    wrote_ = true;
    server_.RemoveItem(playerId, instanceId);
}

void FunctionSession::ConsumeItemUses(const std::string& playerId, const std::string& itemId, std::int64_t count) {
    wrote_ = true;
    server_.ConsumeItemUses(playerId, itemId, count);
}

// Reads the current values, adds in 64 bits, clamps and writes the totals back. A counter without
// a value starts at 0 through operator[]. For example 2147483600 plus 100 is stored as 2147483647
// rather than wrapping to a negative number.
void FunctionSession::AddStatistics(const std::string& playerId, const std::map<std::string, std::int64_t>& deltas) {
    std::vector<std::string> names;
    for (const auto& [name, delta] : deltas) names.push_back(name);
    std::map<std::string, std::int64_t> current;
    for (const auto& value : server_.GetStatistics(playerId, names)) current[value.name] = value.value;
    std::map<std::string, std::int32_t> values;
    for (const auto& [name, delta] : deltas) {
        auto sum = current[name] + delta;
        sum = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max());
        values[name] = static_cast<std::int32_t>(sum);
    }
    SetStatistics(playerId, values);
}

void FunctionSession::SetStatistics(const std::string& playerId, const std::map<std::string, std::int32_t>& values) {
    // Returns before the flag is raised, so an empty update leaves the caller free to refuse.
    if (values.empty()) return;
    wrote_ = true;
    server_.UpdateStatistics(playerId, values);
}

bool FunctionSession::TrySetDisplayName(const std::string& playerId, const std::string& displayName) {
    try {
        server_.SetDisplayName(playerId, displayName);
    } catch (const BackendError& e) {
        if (e.Code() != BackendErrorCode::NameNotAvailable) throw;
        return false;  // refused before anything changed
    }
    // Reached only when the name was set; after a taken name the flag stays as it was, and the
    // function can still answer with a refusal.
    wrote_ = true;
    return true;
}

void FunctionSession::SetFriendTags(const std::string& playerId, const std::string& friendId,
                                    const std::vector<std::string>& tags) {
    server_.SetFriendTags(playerId, friendId, tags);
    wrote_ = true;
}

void FunctionSession::QueueNotification(const std::string& playerId, const std::string& notification) {
    server_.QueueNotification(playerId, notification);
    // A set, so a player with several notices in one call is listed once.
    notified_.insert(playerId);
    wrote_ = true;
}

// Called after the function body has succeeded. When the body throws, this is not reached and the
// cached edits vanish with the session.
void FunctionSession::Commit() {
    for (auto& [id, player] : players_) player->Flush();
}

}  // namespace Orvik::Services::Backend::Functions
