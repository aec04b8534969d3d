/*
 * Answers the client's reads of title data, player data, inventory, catalogs, stores and
 * statistics, and its one write, to user data. A handler takes its parameters from the request
 * body through RequestFields, works through the server functions or the stores in the request's
 * context, and returns the answer's data as JSON. A refusal is thrown as a BackendError, not
 * returned. Register enters the handlers in the operation table, all under a session ticket.
 */
#include "services/backend/DataOperations.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/IsoTime.h"
#include "services/backend/RequestFields.h"
#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// Also bounds the length of a statistic's name in GetPlayerStatistics.
constexpr std::size_t kMaxKeyLength = 128;
constexpr std::size_t kMaxKeysPerRead = 100;
constexpr std::size_t kMaxStatisticsPerRead = 25;

json DataMap(const std::map<std::string, UserDataRecord>& records) {
    // Starts as an object so that no records give {} and not null.
    json data = json::object();
    for (const auto& [key, record] : records) {
        data[key] = {{"Value", record.value},
                     {"LastUpdated", IsoTime::FormatMillis(record.updatedAt)},
                     {"Permission", UserDataPermissionName(record.permission)}};
    }
    return data;
}

// Another player's data is readable where it is public; one's own is readable whole.
json ReadPlayerData(OperationContext& ctx, PlayerDataStore& store) {
    auto playerId = RequestFields::OptionalText(ctx.body, "PlayFabId").value_or(ctx.playerId);
    auto keys = RequestFields::OptionalTextList(ctx.body, "Keys", kMaxKeysPerRead, kMaxKeyLength);
    ctx.server.RequirePlayer(playerId);
    // The last argument limits the read to public records. It compares ids, so a caller who sends
    // their own id as PlayFabId still reads everything: caller "A" asking for "A" passes false,
    // asking for "B" passes true.
    return {{"Data", DataMap(store.Get(playerId, keys, playerId != ctx.playerId))}};
}

json GetTitleData(OperationContext& ctx) {
    auto keys = RequestFields::OptionalTextList(ctx.body, "Keys", kMaxKeysPerRead, kMaxKeyLength);
    auto all = ctx.server.GetTitleData();
    json data = json::object();
    // Without Keys the whole title data goes out. With Keys, unknown ones are left out without an
    // error: asking for "a" and "b" when just "a" exists answers "a" alone.
    if (!keys) {
        for (const auto& [key, value] : all) data[key] = value;
    } else {
        for (const auto& key : *keys) {
            if (auto it = all.find(key); it != all.end()) data[key] = it->second;
        }
    }
    return {{"Data", data}};
}

json UpdateUserData(OperationContext& ctx) {
    auto values = RequestFields::TextMap(ctx.body, "Data", kMaxKeyLength, true);
    // One permission goes with all values of the call. A request without Permission passes
    // Private, whatever the keys had before.
    auto permission = UserDataPermission::Private;
    if (auto name = RequestFields::OptionalText(ctx.body, "Permission")) {
        auto parsed = UserDataPermissionFromName(*name);
        // Thrown before the store is touched, so a bad permission name writes nothing.
        if (!parsed) throw BackendError::InvalidParam("Permission", "must be \"Private\" or \"Public\"");
        permission = *parsed;
    }
    ctx.storage.UserData().Update(ctx.playerId, values, permission, ctx.now);
    return json::object();
}

json ItemInstance(const ItemInstanceRecord& item) {
    json instance = {{"ItemId", item.itemId},
                     {"ItemInstanceId", item.instanceId},
                     {"ItemClass", item.itemClass},
                     {"CatalogVersion", item.catalogVersion},
                     {"PurchaseDate", IsoTime::FormatMillis(item.grantedAt)}};
    // Optional fields are absent from the answer when unset, not null.
    if (item.displayName) instance["DisplayName"] = *item.displayName;
    if (item.remainingUses) instance["RemainingUses"] = *item.remainingUses;
    // Held as JSON text; parsing nests it as a value where the bare string would arrive quoted.
    // Text that isn't JSON throws here.
    if (item.customData) instance["CustomData"] = json::parse(*item.customData);
    if (item.expiresAt) instance["Expiration"] = IsoTime::FormatMillis(*item.expiresAt);
    return instance;
}

json GetUserInventory(OperationContext& ctx) {
    json inventory = json::array();
    for (const auto& item : ctx.server.GetInventory(ctx.playerId)) inventory.push_back(ItemInstance(item));
    json currencies = json::object();
    for (const auto& [code, balance] : ctx.server.GetVirtualCurrency(ctx.playerId)) currencies[code] = balance;
    return {{"Inventory", inventory}, {"VirtualCurrency", currencies}, {"VirtualCurrencyRechargeTimes", json::object()}};
}

json GetCatalogItems(OperationContext& ctx) {
    auto version = RequestFields::OptionalText(ctx.body, "CatalogVersion").value_or(ctx.storage.Title().DefaultCatalogVersion());
    auto items = ctx.storage.Title().CatalogItems(version);
    // A version without items and an unknown version look the same here, and both answer
    // CatalogNotFound.
    if (items.empty()) throw BackendError(BackendErrorCode::CatalogNotFound, "Catalog not found", {{"CatalogVersion", {version}}});
    json catalog = json::array();
    for (const auto& item : items) catalog.push_back(json::parse(item.body));
    return {{"Catalog", catalog}};
}

json GetStoreItems(OperationContext& ctx) {
    auto storeId = RequestFields::Text(ctx.body, "StoreId");
    auto version = RequestFields::OptionalText(ctx.body, "CatalogVersion").value_or(ctx.storage.Title().DefaultCatalogVersion());
    auto store = ctx.storage.Title().Store(storeId);
    // The store is looked up by id alone, so the version is compared afterwards. A store of
    // version "2" asked for under "1" is answered like an unknown id.
    if (!store || store->catalogVersion != version) {
        throw BackendError(BackendErrorCode::StoreNotFound, "Store not found", {{"StoreId", {storeId}}, {"CatalogVersion", {version}}});
    }
    json body = json::parse(store->body);
    json data = {{"CatalogVersion", store->catalogVersion}, {"StoreId", store->storeId}, {"Store", body["Store"]}};
    // The check matters because operator[] on a mutable object inserts a null for a missing key,
    // which would then go out as MarketingData.
    if (body.contains("MarketingData")) data["MarketingData"] = body["MarketingData"];
    return data;
}

json GetPlayerStatistics(OperationContext& ctx) {
    auto names = RequestFields::OptionalTextList(ctx.body, "StatisticNames", kMaxStatisticsPerRead, kMaxKeyLength);
    // The list is read as optional, so its absence is refused here.
    if (!names) throw BackendError::InvalidParam("StatisticNames", "is required");
    json statistics = json::array();
    for (const auto& value : ctx.server.GetStatistics(ctx.playerId, *names)) {
        statistics.push_back({{"StatisticName", value.name}, {"Value", value.value}, {"Version", value.version}});
    }
    return {{"Statistics", statistics}};
}

}  // namespace

void DataOperations::Register(BackendOperationTable& table) {
    auto session = OperationAuth::SessionTicket;
    table["GetTitleData"] = {session, GetTitleData};
    // Both player data reads share one handler and differ just in the store, which is reached
    // through each call's context.
    table["GetUserData"] = {session, [](OperationContext& c) { return ReadPlayerData(c, c.storage.UserData()); }};
    table["GetUserReadOnlyData"] = {session, [](OperationContext& c) { return ReadPlayerData(c, c.storage.ReadOnlyData()); }};
    table["UpdateUserData"] = {session, UpdateUserData};
    table["GetUserInventory"] = {session, GetUserInventory};
    table["GetCatalogItems"] = {session, GetCatalogItems};
    table["GetStoreItems"] = {session, GetStoreItems};
    table["GetPlayerStatistics"] = {session, GetPlayerStatistics};
}

}  // namespace Orvik::Services::Backend
