#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// What a realtime token lets its player do in its session: register it as its host, or find and
// join it as a client.
enum class RealtimeRole { Host, Client };

struct RealtimeSessionRecord {
    std::string name;
    std::string hostPlayerId;
    std::string address;
    std::int64_t leaseUntil = 0;
};

// Realtime sessions as the backend knows them: the short-lived, single-use tokens that let a player
// into one named session in one role, the host that registered each name (with a lease it
// refreshes), and the players whose tokens that host verified. Only digests of tokens and host keys
// are stored.
class RealtimeSessionStore {
public:
    static constexpr int kMaxLiveTokensPerPlayer = 16;

    explicit RealtimeSessionStore(SqliteDatabase& db) : db_(db) {}

    // A token for `playerId` into `sessionName` in `role`; a player's oldest live tokens make way
    // beyond the cap.
    std::string IssueToken(const std::string& playerId, const std::string& sessionName, RealtimeRole role,
                           std::int64_t now, std::int64_t lifetimeMillis);
    // True when `secret` is a live token issued to `playerId` for `sessionName` in `role`; uses
    // nothing up.
    bool CheckToken(std::string_view secret, const std::string& playerId, const std::string& sessionName,
                    RealtimeRole role, std::int64_t now);
    // As CheckToken, and uses the token up when it holds; false (and nothing used up) otherwise.
    bool ConsumeToken(std::string_view secret, const std::string& playerId, const std::string& sessionName,
                      RealtimeRole role, std::int64_t now);

    // The live registration of a name; a lapsed one counts as none.
    std::optional<RealtimeSessionRecord> Find(const std::string& sessionName, std::int64_t now);
    // Claims the name for the host and answers its host key; none when a live registration holds it.
    // A lapsed registration of the name is replaced, its players with it. The host counts as a player.
    std::optional<std::string> Register(const std::string& sessionName, const std::string& hostPlayerId,
                                        const std::string& address, std::int64_t now, std::int64_t leaseMillis);
    bool Refresh(const std::string& sessionName, std::string_view hostKey, std::int64_t now, std::int64_t leaseMillis);
    bool Unregister(const std::string& sessionName, std::string_view hostKey);
    // True when `hostKey` is the key of the name's live registration.
    bool IsHost(const std::string& sessionName, std::string_view hostKey, std::int64_t now);

    void AddPlayer(const std::string& sessionName, const std::string& playerId);
    // A player of the name's live registration: its host, or one whose token its host verified.
    bool HasPlayer(const std::string& sessionName, const std::string& playerId, std::int64_t now);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
