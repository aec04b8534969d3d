#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// The identities a login can use: three the client makes itself, three of sign-in platforms.
enum class LinkedIdKind { CustomId, AndroidDeviceId, IosDeviceId, Apple, Google, Facebook };
std::string_view LinkedIdKindName(LinkedIdKind kind);

struct Account {
    std::string playerId;
    std::string entityId;
    std::optional<std::string> displayName;
    std::int64_t createdAt = 0;
    std::optional<std::int64_t> lastLoginAt;
};

// Accounts and the login identities linked to them (one of each kind per account).
class AccountStore {
public:
    explicit AccountStore(SqliteDatabase& db) : db_(db) {}

    std::optional<Account> Find(const std::string& playerId);
    std::optional<Account> FindByDisplayName(const std::string& displayName);
    std::optional<Account> FindByEntityId(const std::string& entityId);
    std::optional<std::string> FindPlayerByLinkedId(LinkedIdKind kind, const std::string& key);
    Account Create(std::int64_t now);

    std::map<LinkedIdKind, std::string> LinkedIds(const std::string& playerId);
    // Without force, a key held by another account or a kind this account already holds another
    // key of is refused; with force, the key moves here and replaces this account's old key.
    void Link(const std::string& playerId, LinkedIdKind kind, const std::string& key, bool force);
    void Unlink(const std::string& playerId, LinkedIdKind kind);

    // Stamps this login and answers the previous login time.
    std::optional<std::int64_t> RecordLogin(const std::string& playerId, std::int64_t now, const std::string& tagsJson);
    // Display names are unique within the title, compared in their folded form (DisplayNameForm);
    // lookups by name match the stored name exactly.
    void SetDisplayName(const std::string& playerId, const std::string& displayName);

private:
    std::optional<Account> FindBy(const char* sql, const std::string& value);

    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
