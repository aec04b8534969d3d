/*
 * Turns a folder of JSON seed files into one SeedData, or throws at the first inconsistency, so a
 * caller never gets a partly loaded result. Load runs the steps of one Loader, which fills the
 * seed and, beside it, indexes of currencies, item ids and drop table ids in which later steps
 * look references up. The order therefore matters: currencies come before prices, and the ids of
 * catalogs and drop tables are gathered before the contents of either are checked, because bundles
 * name tables and tables name items. A step throws a Problem that says what is wrong, and Guard
 * adds the file it concerns.
 */
#include "services/backend/SeedLoader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "services/backend/BackendError.h"
#include "services/backend/IsoTime.h"
#include "services/backend/MaintenanceSwitch.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// A fault in the seed's contents, worded without the file name. Guard puts the path in front, so
// the checks only need to say where inside the file they are.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text is read whole and parsed with exceptions turned off, so bad JSON comes back as a
// discarded value and is reported in the loader's own words. An empty file ends there too, since
// no text at all is not a JSON value.
json ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw Problem("cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    json value = json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) throw Problem("not valid JSON");
    return value;
}

// A missing member, null, another type and an empty text all give the same error. find also
// returns end() when the value is not an object, so a list entry such as 5 is reported here rather
// than failing on member access.
std::string RequireText(const json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
        throw Problem(where + ": " + name + " must be a non-empty text");
    }
    return it->get<std::string>();
}

// Returns a reference into object, so the result must not outlive it. An empty array is accepted.
const json& RequireArray(const json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_array()) throw Problem(where + ": " + name + " must be an array");
    return *it;
}

// Custom data travels as JSON text; the seed may write it as an object for readability.
void CustomDataAsText(json& object, const std::string& where) {
    // The value is replaced in place, so callers pass their own copy of the item. An object
    // {"a":1} becomes the text of that object, while a text is only tested for being JSON and
    // keeps its spelling. Absent and null are left as they are.
    auto it = object.find("CustomData");
    if (it == object.end() || it->is_null()) return;
    if (it->is_object()) {
        *it = it->dump();
    } else if (!it->is_string() || json::parse(it->get<std::string>(), nullptr, false).is_discarded()) {
        throw Problem(where + ": CustomData must be an object or JSON text");
    }
}

// The title data whose records carry time windows, and the members that hold them.
constexpr const char* kScheduledKeys[] = {"EventSchedules", "TrialCharacters", "Lotteries"};
constexpr const char* kWindowMembers[] = {"StartAt", "EndAt", "CloseAt"};

using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;

// floor rounds towards the past, so a time one hour before 1970 falls on day -1. A plain
// duration_cast would round towards zero and put it on day 0.
Days DayOf(IsoTime::TimePoint time) { return std::chrono::floor<Days>(time.time_since_epoch()); }

// Written as the seed writes them: no fraction when there is none.
std::string FormatLikeSeed(IsoTime::TimePoint time) {
    // For example, a time ending in 12:00:00.000Z is written back as 12:00:00Z, while
    // 12:00:00.500Z keeps its fraction.
    auto text = IsoTime::Format(time);
    if (auto dot = text.find(".000Z"); dot != std::string::npos) text.replace(dot, 5, "Z");
    return text;
}

// Moves every window of the scheduled title data by whole days so that the earliest start lies
// on the day of firstStart.
void RollSchedules(std::map<std::string, json>& scheduled, IsoTime::TimePoint firstStart) {
    std::optional<IsoTime::TimePoint> earliest;
    // Visits each window member present in the records, handing over its name, the JSON value to
    // change and the parsed time. A member may be absent, but one that is there must be a
    // date-time, so null is refused as well. Both passes below share this walk.
    auto eachWindow = [&](auto&& visit) {
        for (auto& [key, records] : scheduled) {
            for (auto& record : records) {
                for (const char* member : kWindowMembers) {
                    auto it = record.find(member);
                    if (it == record.end()) continue;
                    auto when = it->is_string() ? IsoTime::Parse(it->template get<std::string>()) : std::nullopt;
                    if (!when) throw Problem(key + ": " + member + " must be a date-time");
                    visit(std::string_view(member), *it, *when);
                }
            }
        }
    };
    // Only StartAt sets the anchor, but the walk parses EndAt and CloseAt too, so a malformed date
    // is found before any value has been changed.
    eachWindow([&](std::string_view member, json&, IsoTime::TimePoint when) {
        if (member == "StartAt" && (!earliest || when < *earliest)) earliest = when;
    });
    // Without a single StartAt there is nothing to line up, and the records stay as written.
    if (!earliest) return;
    // The difference is taken between days, not instants, so times of day survive. With the
    // earliest start on day 100 at 06:00 and firstStart on day 130 at 15:30, the shift is 30 days
    // and that start becomes day 130 at 06:00. The shift is negative when the seed's dates lie
    // after firstStart.
    const auto shift = DayOf(firstStart) - DayOf(*earliest);
    eachWindow([&](std::string_view member, json& value, IsoTime::TimePoint when) {
        auto moved = FormatLikeSeed(when + shift);
        // The shifted text is parsed again because a large shift can leave the range that the
        // date-time format can express.
        if (!IsoTime::Parse(moved)) throw Problem(std::string(member) + " rolled out of the years a date-time may have");
        value = moved;
    });
}

// Holds the seed being built and the indexes its checks need. The methods are not independent:
// each one relies on indexes filled by earlier ones, in the order Load calls them.
struct Loader {
    SeedData seed;
    std::map<std::string, CurrencyDefinition> currencies;
    // Item ids by catalog version. Every catalog has an entry, even one without items, so the
    // presence of a version here means that the catalog exists.
    std::map<std::string, std::set<std::string>> itemsByVersion;
    // Drop table ids are unique across all catalog versions, so a bare id is enough to find one.
    std::set<std::string> tableIds;

    // Checks an optional object of amounts by currency code. Price-only currencies are accepted
    // here; CheckBundle refuses them separately, because a bundle pays out rather than charges.
    void CheckPrices(const json& owner, const char* member, const std::string& where) {
        auto it = owner.find(member);
        if (it == owner.end()) return;
        if (!it->is_object()) throw Problem(where + ": " + member + " must be an object");
        for (const auto& [code, amount] : it->items()) {
            if (!currencies.count(code)) throw Problem(where + ": unknown currency " + code);
            // The parser marks only non-negative whole numbers as unsigned, so -1 and 1.5 fail the
            // first test. Reading 64 bits before comparing keeps a huge number from wrapping into
            // range: 2147483647 passes and 2147483648 does not.
            if (!amount.is_number_unsigned() || amount.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
                throw Problem(where + ": " + member + "." + code + " must be a 32-bit amount");
            }
        }
    }

    void Title(const json& file) {
        seed.titleId = RequireText(file, "TitleId", "title");
        seed.defaultCatalogVersion = RequireText(file, "DefaultCatalogVersion", "title");
        if (auto ids = file.find("SignInClientIds"); ids != file.end()) {
            if (!ids->is_object()) throw Problem("title: SignInClientIds must be an object of texts by platform");
            for (const auto& [platform, id] : ids->items()) {
                if (platform != "Apple" && platform != "Google" && platform != "Facebook")
                    throw Problem("title: SignInClientIds: unknown platform " + platform);
                if (!id.is_string() || id.get_ref<const std::string&>().empty() || id.get_ref<const std::string&>().size() > 256)
                    throw Problem("title: SignInClientIds." + platform + " must be a text of 1 to 256 bytes");
                seed.signInClientIds.emplace(platform, id.get<std::string>());
            }
        }
    }

    // Without firstStart the dates stay as written and firstStartMillis stays unset. With it, the
    // scheduled records are parsed and rolled in a side map first, and the loop over the file then
    // takes the rolled version of those keys.
    void TitleData(const json& file, std::optional<IsoTime::TimePoint> firstStart) {
        if (!file.is_object()) throw Problem("must be an object of keys");
        std::map<std::string, json> scheduled;
        if (firstStart) {
            for (const char* key : kScheduledKeys) {
                auto it = file.find(key);
                if (it == file.end()) continue;
                // Records may be a JSON array or a text holding one. A text that does not parse
                // gives a discarded value, which is not an array, so the next check reports it.
                json records = it->is_string() ? json::parse(it->get<std::string>(), nullptr, false) : *it;
                if (!records.is_array()) throw Problem(std::string(key) + " must be an array");
                for (const auto& record : records)
                    if (!record.is_object()) throw Problem(std::string(key) + ": each record must be an object");
                scheduled.emplace(key, std::move(records));
            }
            RollSchedules(scheduled, *firstStart);
            seed.firstStartMillis = IsoTime::ToMillis(*firstStart);
        }
        for (const auto& [key, value] : file.items()) {
            auto rolled = scheduled.find(key);
            // Title data is kept as text. A seed text is stored without its quotes, and any other
            // value as its JSON, so "abc" is stored as abc and {"a":1} as that object's text.
            // Rolled records are written as JSON even when the seed had them as a text.
            std::string text = rolled != scheduled.end() ? rolled->second.dump()
                               : value.is_string()       ? value.get<std::string>()
                                                         : value.dump();
            // The same validation guards ServerApi::SetTitleData, so a record from the seed meets
            // the rule that a later change must meet.
            if (key == "MaintenanceInfo") {
                try {
                    MaintenanceSwitch::Validate(text);
                } catch (const BackendError& e) {
                    // Carries the detail of the validation error over, so that the final message
                    // tells what is wrong with the record.
                    throw Problem("MaintenanceInfo: " + e.ErrorDetails().begin()->second.front());
                }
            }
            seed.titleData.emplace_back(key, std::move(text));
        }
    }

    void NewPlayerUserData(const json& file) {
        if (!file.is_object()) throw Problem("must be an object of keys");
        if (file.size() > 32) throw Problem("at most 32 keys");
        for (const auto& [key, value] : file.items()) {
            if (key.empty() || key.size() > 128) throw Problem("keys must have 1 to 128 characters");
            // The size limit applies to the text as it will be stored, so an object counts with
            // the length of its JSON.
            std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            if (text.size() > 10000) throw Problem(key + ": at most 10000 bytes");
            seed.newPlayerUserData.emplace_back(key, std::move(text));
        }
    }

    // [{QueueName, MinUsers, MaxUsers, MaxTeamMembers}]: 1 <= MinUsers <= MaxUsers <= 100, a team
    // of 1 to MaxUsers players; names unique.
    void MatchmakingQueues(const json& file) {
        if (!file.is_array()) throw Problem("must be an array");
        std::set<std::string> names;
        for (const auto& entry : file) {
            if (!entry.is_object()) throw Problem("each queue must be an object");
            auto name = RequireText(entry, "QueueName", "queue");
            if (name.size() > 128 || !names.insert(name).second) throw Problem(name + ": names must be unique, at most 128 characters");
            auto number = [&](const char* member) {
                auto it = entry.find(member);
                // An unsigned number too large for int64 turns negative when read and so fails the
                // lower bound. A number written as 3.0 is a float to the parser and is refused.
                if (it == entry.end() || !it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > 100) {
                    throw Problem(name + ": " + member + " must be an integer from 1 to 100");
                }
                return static_cast<int>(it->get<std::int64_t>());
            };
            MatchmakingQueueRecord queue{name, number("MinUsers"), number("MaxUsers"), number("MaxTeamMembers")};
            if (queue.minUsers > queue.maxUsers || queue.maxTeamMembers > queue.maxUsers) {
                throw Problem(name + ": MinUsers and MaxTeamMembers must not pass MaxUsers");
            }
            seed.matchmakingQueues.push_back(std::move(queue));
        }
    }

    // Works in two passes over the entries: the first defines every currency, the second checks
    // SumOf, so a sum may name currencies that are listed after it.
    void Currencies(const json& file) {
        if (!file.is_array()) throw Problem("must be an array");
        for (const auto& entry : file) {
            CurrencyDefinition currency;
            currency.code = RequireText(entry, "Code", "currency");
            // A missing InitialBalance or PriceOnly takes its default, while one of an unfitting
            // type makes the JSON library throw, which Guard reports like any Problem.
            currency.initialBalance = entry.value("InitialBalance", std::int64_t{0});
            currency.priceOnly = entry.value("PriceOnly", false);
            if (entry.contains("SumOf")) currency.sumOf = entry["SumOf"].get<std::vector<std::string>>();
            if (currency.initialBalance < 0 || currency.initialBalance > std::numeric_limits<std::int32_t>::max()) {
                throw Problem(currency.code + ": InitialBalance out of range");
            }
            // Each definition is kept twice: the map serves lookups by code and exposes
            // duplicates, and the vector keeps the order of the file.
            if (!currencies.emplace(currency.code, currency).second) throw Problem("duplicate currency " + currency.code);
            seed.currencies.push_back(currency);
        }
        for (const auto& currency : seed.currencies) {
            for (const auto& part : currency.sumOf) {
                auto it = currencies.find(part);
                // A part may be neither price-only nor a sum itself. Sums therefore never nest,
                // and ServerApi can total the parts' stored balances in one step without following
                // chains or cycles.
                if (it == currencies.end() || it->second.priceOnly || !it->second.sumOf.empty()) {
                    throw Problem(currency.code + ": SumOf names " + part + ", which is not a plain currency");
                }
            }
        }
    }

    // First pass: ids, so that bundles may name items listed after them.
    void CatalogIds(const json& file) {
        if (!file.is_array()) throw Problem("must be an array of catalogs");
        for (const auto& catalog : file) {
            auto version = RequireText(catalog, "CatalogVersion", "catalog");
            if (itemsByVersion.count(version)) throw Problem("duplicate catalog " + version);
            // Indexing creates the entry even when Items is empty, which is what makes the version
            // known to later checks.
            auto& ids = itemsByVersion[version];
            for (const auto& item : RequireArray(catalog, "Items", "catalog " + version)) {
                auto id = RequireText(item, "ItemId", "catalog " + version);
                if (!ids.insert(id).second) throw Problem("catalog " + version + ": duplicate item " + id);
            }
        }
    }

    // Second pass. It reads CatalogVersion, Items and ItemId without testing for them, so it may
    // only run on a file that CatalogIds has accepted. It also needs the currencies and the drop
    // table ids.
    void Catalogs(const json& file) {
        for (const auto& catalog : file) {
            auto version = catalog["CatalogVersion"].get<std::string>();
            // Each item is copied, because its CustomData and CatalogVersion are rewritten before
            // the body is dumped.
            for (json item : catalog["Items"]) {
                auto id = item["ItemId"].get<std::string>();
                std::string where = "catalog " + version + " item " + id;
                auto itemClass = RequireText(item, "ItemClass", where);
                CheckPrices(item, "VirtualCurrencyPrices", where);
                CustomDataAsText(item, where);
                if (item.contains("Consumable")) {
                    // Indexing the copy adds a null UsageCount when there is none, and null then
                    // fails the number test. ServerApi::NewInstance reads this member as an
                    // integer without checking its type again.
                    auto& uses = item["Consumable"]["UsageCount"];
                    if (!uses.is_number_unsigned()) throw Problem(where + ": Consumable.UsageCount must be a count");
                }
                if (item.contains("Bundle")) CheckBundle(item["Bundle"], version, where);
                item["CatalogVersion"] = version;
                seed.catalogItems.push_back({version, id, itemClass, item.dump()});
            }
        }
    }

    // title.json is read before any catalog is known, so its default version can be checked only
    // after CatalogIds has run.
    void CheckDefaultCatalog() {
        if (!itemsByVersion.count(seed.defaultCatalogVersion)) {
            throw Problem("DefaultCatalogVersion " + seed.defaultCatalogVersion + " is not a catalog");
        }
    }

    // Bundled items must belong to the bundle's own catalog version, while a drop table of any
    // version will do, since tableIds is not split by version.
    void CheckBundle(const json& bundle, const std::string& version, const std::string& where) {
        if (bundle.contains("BundledItems")) {
            for (const auto& id : bundle["BundledItems"]) {
                if (!id.is_string() || !itemsByVersion[version].count(id.get<std::string>())) {
                    throw Problem(where + ": bundled item " + id.dump() + " is not in the catalog");
                }
            }
        }
        if (bundle.contains("BundledResultTables")) {
            for (const auto& id : bundle["BundledResultTables"]) {
                if (!id.is_string() || !tableIds.count(id.get<std::string>())) {
                    throw Problem(where + ": bundled drop table " + id.dump() + " does not exist");
                }
            }
        }
        if (bundle.contains("BundledVirtualCurrencies")) {
            CheckPrices(bundle, "BundledVirtualCurrencies", where);
            for (const auto& [code, amount] : bundle["BundledVirtualCurrencies"].items()) {
                // CheckPrices has just shown that every code is known, so this indexing finds an
                // entry and never adds one.
                if (currencies[code].priceOnly) throw Problem(where + ": cannot bundle " + code);
            }
        }
    }

    void DropTableIds(const json& file) {
        if (!file.is_array()) throw Problem("must be an array of drop tables");
        for (const auto& table : file) {
            auto id = RequireText(table, "TableId", "drop table");
            if (!tableIds.insert(id).second) throw Problem("duplicate drop table " + id);
        }
    }

    // Needs the ids from both CatalogIds and DropTableIds, so a node may point to an item or to a
    // table listed further down. Like Catalogs, it reads TableId untested because the first pass
    // has checked it.
    void DropTables(const json& file) {
        for (const auto& table : file) {
            auto id = table["TableId"].get<std::string>();
            auto version = RequireText(table, "CatalogVersion", "drop table " + id);
            if (!itemsByVersion.count(version)) throw Problem("drop table " + id + ": unknown catalog " + version);
            json nodes = json::array();
            for (const auto& node : RequireArray(table, "Nodes", "drop table " + id)) {
                auto type = RequireText(node, "ResultItemType", "drop table " + id);
                auto result = RequireText(node, "ResultItem", "drop table " + id);
                // An ItemId node is looked up in the table's own catalog version and a TableId
                // node among all tables. Any other type fails the second branch and gets the same
                // error.
                if (type == "ItemId" ? !itemsByVersion[version].count(result)
                                     : (type != "TableId" || !tableIds.count(result))) {
                    throw Problem("drop table " + id + ": " + type + " " + result + " does not exist");
                }
                if (!node.contains("Weight") || !node["Weight"].is_number_unsigned() || node["Weight"].get<std::uint64_t>() == 0 ||
                    node["Weight"].get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
                    throw Problem("drop table " + id + ": Weight must be a positive 32-bit integer");
                }
                // Nodes are rebuilt from the three checked members, so anything else the seed
                // wrote on a node does not reach the stored body.
                nodes.push_back({{"ResultItemType", type}, {"ResultItem", result}, {"Weight", node["Weight"]}});
            }
            json body = {{"TableId", id}, {"Nodes", nodes}};
            seed.dropTables.push_back({id, version, body.dump()});
        }
    }

    void Stores(const json& file) {
        if (!file.is_array()) throw Problem("must be an array of stores");
        std::set<std::string> ids;
        for (const auto& store : file) {
            auto id = RequireText(store, "StoreId", "store");
            if (!ids.insert(id).second) throw Problem("duplicate store " + id);
            auto version = RequireText(store, "CatalogVersion", "store " + id);
            if (!itemsByVersion.count(version)) throw Problem("store " + id + ": unknown catalog " + version);
            json items = json::array();
            // Items are copied and, unlike drop table nodes, kept whole: members that are not
            // checked here still reach the stored body. The same item may appear more than once in
            // a store.
            for (json item : RequireArray(store, "Items", "store " + id)) {
                auto itemId = RequireText(item, "ItemId", "store " + id);
                std::string where = "store " + id + " item " + itemId;
                if (!itemsByVersion[version].count(itemId)) throw Problem(where + ": not in catalog " + version);
                CheckPrices(item, "VirtualCurrencyPrices", where);
                CustomDataAsText(item, where);
                items.push_back(item);
            }
            json body = {{"Store", items}};
            if (store.contains("MarketingData")) body["MarketingData"] = store["MarketingData"];
            seed.stores.push_back({id, version, body.dump()});
        }
    }
};

// Catches every std::exception, not just Problem, so type errors thrown by the JSON library also
// come out with the path of the file.
template <class Step>
void Guard(const std::filesystem::path& path, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        throw std::runtime_error("seed " + path.string() + ": " + e.what());
    }
}

// The file is read inside the guard, so a missing or malformed file is reported in the same form.
// The parsed value lives only during the step; a step that needs it later must copy it.
template <class Step>
void Read(const std::filesystem::path& folder, const char* file, Step step) {
    Guard(folder / file, [&] { step(ReadFile(folder / file)); });
}

}  // namespace

SeedData SeedLoader::Load(const std::string& folder, std::optional<std::chrono::system_clock::time_point> firstStart) {
    Loader loader;
    std::filesystem::path dir(folder);
    json catalogs, tables;
    Read(dir, "title.json", [&](const json& f) { loader.Title(f); });
    Read(dir, "title-data.json", [&](const json& f) { loader.TitleData(f, firstStart); });
    // Only the absence of this file is tolerated. One that exists but is unreadable or wrong fails
    // the load like any other.
    if (std::filesystem::exists(dir / "user-data.json"))
        Read(dir, "user-data.json", [&](const json& f) { loader.NewPlayerUserData(f); });
    Read(dir, "currencies.json", [&](const json& f) { loader.Currencies(f); });
    // The parsed catalogs, and the drop tables below, are copied out for their second pass, so
    // each file is read from disk once.
    Read(dir, "catalogs.json", [&](const json& f) { loader.CatalogIds(f); catalogs = f; });
    Read(dir, "drop-tables.json", [&](const json& f) { loader.DropTableIds(f); tables = f; });
    // From here all item and table ids are known, so the references between the two files can be
    // checked in either direction. Guard is used directly because there is nothing left to read,
    // only a path to name in errors.
    Guard(dir / "catalogs.json", [&] { loader.Catalogs(catalogs); });
    Guard(dir / "drop-tables.json", [&] { loader.DropTables(tables); });
    // Guarded with title.json because the wrong value stands there, although it takes the catalogs
    // to notice it.
    Guard(dir / "title.json", [&] { loader.CheckDefaultCatalog(); });
    // Stores come after the catalogs and currencies, since their items must exist in a catalog and
    // their prices name currencies.
    Read(dir, "stores.json", [&](const json& f) { loader.Stores(f); });
    if (std::filesystem::exists(dir / "matchmaking-queues.json"))
        Read(dir, "matchmaking-queues.json", [&](const json& f) { loader.MatchmakingQueues(f); });
    return loader.seed;
}

}  // namespace Orvik::Services::Backend
