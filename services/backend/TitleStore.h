#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;
struct SeedData;

struct CurrencyDefinition {
    std::string code;
    std::int64_t initialBalance = 0;
    // A sum currency has no balance of its own: it is the total of these ("TS" is "FS" + "PS").
    std::vector<std::string> sumOf;
    // Only prices name it (real money); nobody holds a balance of it.
    bool priceOnly = false;
};

// Catalog items, stores and drop tables keep their JSON as the seed gave it.
struct CatalogItemRecord {
    std::string catalogVersion;
    std::string itemId;
    std::string itemClass;
    std::string body;
};

struct StoreRecord {
    std::string storeId;
    std::string catalogVersion;
    std::string body;
};

struct DropTableRecord {
    std::string tableId;
    std::string catalogVersion;
    std::string body;
};

// What is the same for every player: title settings and data, currencies, catalogs, stores, drop tables.
class TitleStore {
public:
    explicit TitleStore(SqliteDatabase& db) : db_(db) {}

    // Replaces everything this store holds with the seed.
    void Replace(const SeedData& seed);
    bool Seeded();
    // The instant the seed's schedules were first rolled to (milliseconds since 1970); kept by
    // Replace, so every start of the folder rolls them alike.
    std::optional<std::int64_t> FirstStartMillis();

    std::string TitleId();
    std::string DefaultCatalogVersion();
    // The client id the title's sign-in tokens of that platform ("Apple", "Google", "Facebook")
    // are issued to; none when the title signs nobody in with it.
    std::optional<std::string> SignInClientId(const std::string& platform);

    std::map<std::string, std::string> TitleData();
    std::optional<std::string> TitleDataValue(const std::string& key);
    // No value removes the key.
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);

    // The private user data a new account starts with.
    std::map<std::string, std::string> NewPlayerUserData();

    std::vector<CurrencyDefinition> Currencies();
    std::optional<CurrencyDefinition> Currency(const std::string& code);

    std::vector<CatalogItemRecord> CatalogItems(const std::string& catalogVersion);
    std::optional<CatalogItemRecord> CatalogItem(const std::string& catalogVersion, const std::string& itemId);
    std::optional<StoreRecord> Store(const std::string& storeId);
    std::optional<DropTableRecord> DropTable(const std::string& tableId);

private:
    std::optional<std::string> Setting(const std::string& key);

    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
