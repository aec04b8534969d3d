/*
 * Keeps the title-wide configuration in SQLite: Replace clears six tables and refills them from a
 * seed, and the other methods read them back row by row. Single values such as the title id share
 * the key/value table title_settings, which is read through Setting. Apart from Replace, only
 * SetTitleData writes. Nothing is cached here, so each read runs its own query and sees what the
 * tables hold at that moment.
 */
#include "services/backend/TitleStore.h"

#include <nlohmann/json.hpp>

#include "services/backend/SeedData.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

// Packs a list of codes into one text column, with SplitCodes as its inverse. A code must not hold
// a comma itself, or it would come back as two.
std::string JoinCodes(const std::vector<std::string>& codes) {
    std::string text;
    for (const auto& code : codes) {
        if (!text.empty()) text += ',';
        text += code;
    }
    return text;
}

std::vector<std::string> SplitCodes(const std::string& text) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    // "FS,PS" gives "FS" from 0 to 2, then start 3 finds no comma and takes "PS" to the end; start
    // becomes 6 and the loop stops. Empty text never enters the loop, so a currency that sums
    // nothing gets an empty list back, not a list with one empty code.
    while (start < text.size()) {
        auto comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        codes.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return codes;
}

// Columns are read by index, so both currency queries must select code, initial_balance, sum_of
// and price_only in exactly this order.
CurrencyDefinition ReadCurrency(SqliteStatement& stmt) {
    CurrencyDefinition currency;
    currency.code = stmt.Text(0);
    currency.initialBalance = stmt.Int(1);
    currency.sumOf = SplitCodes(stmt.Text(2));
    currency.priceOnly = stmt.Int(3) != 0;
    return currency;
}

}  // namespace

// Opens no transaction itself: the deletes and inserts take effect as one unit only inside a
// transaction the caller holds.
void TitleStore::Replace(const SeedData& seed) {
    // Must be read before the deletes, because the stored instant lives in title_settings, which
    // is about to be emptied. A value in the seed wins over the stored one.
    const auto firstStart = seed.firstStartMillis ? seed.firstStartMillis : FirstStartMillis();
    for (const char* table : {"title_settings", "title_data", "currencies", "catalog_items", "stores", "drop_tables"}) {
        db_.Execute(std::string("DELETE FROM ") + table);
    }
    auto setting = db_.Prepare("INSERT INTO title_settings (key, value) VALUES (?1, ?2)");
    setting.BindAll("TitleId", seed.titleId).Run();
    // SQLite takes no new bindings on a statement that has been stepped until it is reset, hence
    // the Reset before each reuse here and in the loops below.
    setting.Reset();
    setting.BindAll("DefaultCatalogVersion", seed.defaultCatalogVersion).Run();
    // The whole map goes into one settings row as a JSON object, which NewPlayerUserData unpacks.
    // Starting from an explicit object makes an empty map dump as "{}" and not as "null".
    nlohmann::json defaults = nlohmann::json::object();
    for (const auto& [key, value] : seed.newPlayerUserData) defaults[key] = value;
    setting.Reset();
    setting.BindAll("NewPlayerUserData", defaults.dump()).Run();
    for (const auto& [platform, clientId] : seed.signInClientIds) {
        setting.Reset();
        // One row per platform; the key prefix must stay the same as the one SignInClientId looks
        // up.
        setting.BindAll("SignInClientId." + platform, clientId).Run();
    }
    // With neither a seeded nor a stored instant no row is written, so FirstStartMillis goes on
    // returning nothing.
    if (firstStart) {
        setting.Reset();
        setting.BindAll("FirstStartMillis", std::to_string(*firstStart)).Run();
    }

    auto data = db_.Prepare("INSERT INTO title_data (key, value) VALUES (?1, ?2)");
    for (const auto& [key, value] : seed.titleData) {
        data.Reset();
        data.BindAll(key, value).Run();
    }
    auto currency = db_.Prepare(
        "INSERT INTO currencies (code, ordinal, initial_balance, sum_of, price_only) VALUES (?1, ?2, ?3, ?4, ?5)");
    // Rows have no order of their own in SQL, so the seed's order is stored as a number for
    // Currencies to sort by.
    int ordinal = 0;
    for (const auto& c : seed.currencies) {
        currency.Reset();
        currency.BindAll(c.code, ordinal++, c.initialBalance, JoinCodes(c.sumOf), c.priceOnly).Run();
    }
    auto item = db_.Prepare(
        "INSERT INTO catalog_items (catalog_version, item_id, item_class, ordinal, body) VALUES (?1, ?2, ?3, ?4, ?5)");
    // One count runs over all catalog versions. Items of one version may therefore have gaps in
    // their numbers, but they still sort in seed order.
    ordinal = 0;
    for (const auto& i : seed.catalogItems) {
        item.Reset();
        item.BindAll(i.catalogVersion, i.itemId, i.itemClass, ordinal++, i.body).Run();
    }
    auto store = db_.Prepare("INSERT INTO stores (store_id, catalog_version, body) VALUES (?1, ?2, ?3)");
    for (const auto& s : seed.stores) {
        store.Reset();
        store.BindAll(s.storeId, s.catalogVersion, s.body).Run();
    }
    auto table = db_.Prepare("INSERT INTO drop_tables (table_id, catalog_version, body) VALUES (?1, ?2, ?3)");
    for (const auto& t : seed.dropTables) {
        table.Reset();
        table.BindAll(t.tableId, t.catalogVersion, t.body).Run();
    }
}

// Tests that the row exists, not what it holds: Replace writes it each time, so even an empty
// title id counts as seeded.
bool TitleStore::Seeded() { return Setting("TitleId").has_value(); }

std::optional<std::int64_t> TitleStore::FirstStartMillis() {
    auto stored = Setting("FirstStartMillis");
    if (!stored) return std::nullopt;
    // stoll throws on text that does not start with a number and on one too large for its type;
    // both count as no stored instant, so Replace can still run over such a row.
    try {
        return std::stoll(*stored);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> TitleStore::Setting(const std::string& key) {
    auto stmt = db_.Prepare("SELECT value FROM title_settings WHERE key = ?1");
    stmt.Bind(1, key);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Text(0);
}

std::map<std::string, std::string> TitleStore::NewPlayerUserData() {
    std::map<std::string, std::string> out;
    auto stored = Setting("NewPlayerUserData");
    if (!stored) return out;
    // With exceptions turned off, malformed JSON gives a discarded value, which is no object and
    // so ends in the empty map below.
    auto defaults = nlohmann::json::parse(*stored, nullptr, false);
    if (!defaults.is_object()) return out;
    // Entries that are not strings are skipped, since calling get for a string on them would
    // throw.
    for (const auto& [key, value] : defaults.items())
        if (value.is_string()) out.emplace(key, value.get<std::string>());
    return out;
}

std::optional<std::string> TitleStore::SignInClientId(const std::string& platform) {
    return Setting("SignInClientId." + platform);
}

std::string TitleStore::TitleId() { return Setting("TitleId").value_or(""); }

std::string TitleStore::DefaultCatalogVersion() { return Setting("DefaultCatalogVersion").value_or(""); }

std::map<std::string, std::string> TitleStore::TitleData() {
    std::map<std::string, std::string> data;
    auto stmt = db_.Prepare("SELECT key, value FROM title_data");
    while (stmt.Step()) data[stmt.Text(0)] = stmt.Text(1);
    return data;
}

std::optional<std::string> TitleStore::TitleDataValue(const std::string& key) {
    auto stmt = db_.Prepare("SELECT value FROM title_data WHERE key = ?1");
    stmt.Bind(1, key);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Text(0);
}

// Only an absent value deletes; an empty string is stored as a value. A change lasts until the
// next Replace, which empties title_data.
void TitleStore::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    if (!value) {
        db_.Prepare("DELETE FROM title_data WHERE key = ?1").Bind(1, key).Run();
        return;
    }
    db_.Prepare("INSERT INTO title_data (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .BindAll(key, *value)
        .Run();
}

std::vector<CurrencyDefinition> TitleStore::Currencies() {
    std::vector<CurrencyDefinition> currencies;
    auto stmt = db_.Prepare("SELECT code, initial_balance, sum_of, price_only FROM currencies ORDER BY ordinal");
    while (stmt.Step()) currencies.push_back(ReadCurrency(stmt));
    return currencies;
}

std::optional<CurrencyDefinition> TitleStore::Currency(const std::string& code) {
    auto stmt = db_.Prepare("SELECT code, initial_balance, sum_of, price_only FROM currencies WHERE code = ?1");
    stmt.Bind(1, code);
    if (!stmt.Step()) return std::nullopt;
    return ReadCurrency(stmt);
}

std::vector<CatalogItemRecord> TitleStore::CatalogItems(const std::string& catalogVersion) {
    std::vector<CatalogItemRecord> items;
    // The braces below fill CatalogItemRecord by position, so the selected columns must keep the
    // order of its fields. CatalogItem, Store and DropTable depend on the same match for their
    // records.
    auto stmt = db_.Prepare(
        "SELECT catalog_version, item_id, item_class, body FROM catalog_items WHERE catalog_version = ?1 ORDER BY ordinal");
    stmt.Bind(1, catalogVersion);
    while (stmt.Step()) items.push_back({stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Text(3)});
    return items;
}

std::optional<CatalogItemRecord> TitleStore::CatalogItem(const std::string& catalogVersion, const std::string& itemId) {
    auto stmt = db_.Prepare(
        "SELECT catalog_version, item_id, item_class, body FROM catalog_items WHERE catalog_version = ?1 AND item_id = ?2");
    stmt.BindAll(catalogVersion, itemId);
    if (!stmt.Step()) return std::nullopt;
    return CatalogItemRecord{stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Text(3)};
}

std::optional<StoreRecord> TitleStore::Store(const std::string& storeId) {
    auto stmt = db_.Prepare("SELECT store_id, catalog_version, body FROM stores WHERE store_id = ?1");
    stmt.Bind(1, storeId);
    if (!stmt.Step()) return std::nullopt;
    return StoreRecord{stmt.Text(0), stmt.Text(1), stmt.Text(2)};
}

std::optional<DropTableRecord> TitleStore::DropTable(const std::string& tableId) {
    auto stmt = db_.Prepare("SELECT table_id, catalog_version, body FROM drop_tables WHERE table_id = ?1");
    stmt.Bind(1, tableId);
    if (!stmt.Step()) return std::nullopt;
    return DropTableRecord{stmt.Text(0), stmt.Text(1), stmt.Text(2)};
}

}  // namespace Orvik::Services::Backend
