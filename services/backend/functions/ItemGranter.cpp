#include "services/backend/functions/ItemGranter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "services/backend/functions/FunctionSession.h"
#include "src/data/GrantedHistory.h"

#include <algorithm>
#include <random>

#include "services/backend/ServerApi.h"

namespace Orvik::Services::Backend::Functions {
namespace {

constexpr int kMaxBundleDepth = 4;
constexpr const char* kCharacterClass = "Character";
constexpr const char* kSkinClass = "Skin";
constexpr const char* kRedeemCrystal = "RC";

bool IsOwnedOnce(const std::string& itemClass) { return itemClass == kCharacterClass || itemClass == kSkinClass; }

void Count(SharedModels::Granted& granted, const std::string& itemId) {
    for (auto& item : granted.Items) {
        if (item.ItemId == itemId) {
            ++item.Amount;
            return;
        }
    }
    granted.Items.push_back({itemId, 1});
}

}  // namespace

SharedModels::GrantedItemsResponse ItemGranter::Grant(const std::string& playerId,
                                                      const std::vector<std::string>& itemIds, std::string_view source,
                                                      const std::map<std::string, std::string>& info) {
    SharedModels::GrantedItemsResponse response;
    response.GrantedItemInstances.emplace();
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        SharedModels::GrantedDetail detail;
        detail.Index = static_cast<std::int32_t>(i);
        detail.ItemIds.push_back(itemIds[i]);
        GrantOne(playerId, itemIds[i], 0, response, detail);
        response.Results.push_back(std::move(detail));
    }
    if (!itemIds.empty()) {
        SharedModels::GrantedHistory entry;
        entry.Granted = response.Granted;
        entry.GrantedSource = std::string(source);
        entry.AdditionalInfo = info;
        entry.DateTime = session_.Now();
        session_.Player(playerId).AddGrantedHistory(entry);
    }
    return response;
}

void ItemGranter::GrantOne(const std::string& playerId, const std::string& itemId, int depth,
                           SharedModels::GrantedItemsResponse& response, SharedModels::GrantedDetail& detail) {
    auto item = session_.Tables().CatalogItem(itemId);
    if (!item) throw std::logic_error("reward item " + itemId + " is not in the catalog");
    auto body = nlohmann::json::parse(item->body);
    auto bundle = body.find("Bundle");
    if (bundle == body.end() || !bundle->is_object()) {
        const bool ownedOnce = IsOwnedOnce(item->itemClass);
        if (ownedOnce && Held(playerId).contains(itemId)) {
            Convert(playerId, itemId, item->itemClass, response, detail);
            return;
        }
        if (ownedOnce) Held(playerId).insert(itemId);
        if (item->itemClass == kSkinClass) {
            const auto skinId = GameTables::CanonicalId(itemId).value_or(itemId);
            if (auto skin = session_.Tables().Skin(skinId); skin && !skin->SeriesId.empty())
                detail.GrantedSkins.push_back({session_.Tables().SeriesSkins(skin->SeriesId), itemId, itemId});
        }
        for (const auto& instance : session_.GrantItem(playerId, itemId)) {
            detail.ExpandedItemIds.push_back(instance.itemId);
            detail.GrantedItemIds.push_back(instance.itemId);
            Count(response.Granted, instance.itemId);
            response.ItemGrants.push_back({instance.itemId});
            SharedModels::CustomGrantedItemInstance granted;
            granted.ItemId = instance.itemId;
            granted.ItemInstanceId = instance.instanceId;
            granted.ItemClass = instance.itemClass;
            granted.CatalogVersion = instance.catalogVersion;
            response.GrantedItemInstances->push_back(std::move(granted));
        }
        return;
    }
    if (depth >= kMaxBundleDepth) throw std::logic_error("bundle " + itemId + " nests too deeply");
    if (auto currencies = bundle->find("BundledVirtualCurrencies"); currencies != bundle->end()) {
        for (const auto& [code, amount] : currencies->items()) {
            session_.AddVirtualCurrency(playerId, code, amount.get<std::int64_t>());
            response.Granted.VirtualCurrencies[code] += amount.get<std::uint32_t>();
        }
    }
    if (auto items = bundle->find("BundledItems"); items != bundle->end()) {
        for (const auto& bundled : *items) GrantOne(playerId, bundled.get<std::string>(), depth + 1, response, detail);
    }
    if (auto tables = bundle->find("BundledResultTables"); tables != bundle->end() && tables->is_array()) {
        for (const auto& table : *tables) {
            auto picked = Pick(table.get<std::string>(), depth + 1);
            detail.GrantedItemIdsFromRandomTable.push_back(picked);
            GrantOne(playerId, picked, depth + 1, response, detail);
        }
    }
}

void ItemGranter::Convert(const std::string& playerId, const std::string& itemId, const std::string& itemClass,
                          SharedModels::GrantedItemsResponse& response, SharedModels::GrantedDetail& detail) {
    auto& tables = session_.Tables();
    std::string rarity = GameTables::kCharacterRarity;
    if (itemClass == kSkinClass) {
        auto skin = tables.Skin(GameTables::CanonicalId(itemId).value_or(itemId));
        if (!skin) throw std::logic_error("skin " + itemId + " is not in the skin table");
        rarity = skin->Rarity;
    }
    auto amount = tables.RedeemCrystalAmount(rarity);
    if (!amount) throw std::logic_error("no redeem crystal amount for rarity " + rarity);
    session_.AddVirtualCurrency(playerId, kRedeemCrystal, *amount);
    response.Granted.VirtualCurrencies[kRedeemCrystal] += static_cast<std::uint32_t>(*amount);
    detail.ExpandedItemIds.push_back(itemId);
    detail.GrantedRedeemCrystals.push_back({*amount, itemId});
}

std::set<std::string>& ItemGranter::Held(const std::string& playerId) {
    auto it = held_.find(playerId);
    if (it != held_.end()) return it->second;
    auto& held = held_[playerId];
    for (const auto& instance : session_.Inventory(playerId)) {
        if (IsOwnedOnce(instance.itemClass)) held.insert(instance.itemId);
    }
    return held;
}

std::string ItemGranter::Pick(const std::string& tableId, int depth) {
    if (depth >= kMaxBundleDepth) throw std::logic_error("random table " + tableId + " nests too deeply");
    const auto body = nlohmann::json::parse(session_.Server().RequireDropTable(tableId).body);
    const auto nodes = body.value("Nodes", nlohmann::json::array());
    std::int64_t total = 0;
    for (const auto& node : nodes) total += std::max<std::int64_t>(node.value("Weight", 0), 0);
    if (total <= 0) throw std::logic_error("random table " + tableId + " has no weight");
    // The service's own source: what a player draws is never the client's to choose.
    thread_local std::mt19937_64 random{std::random_device{}()};
    auto roll = std::uniform_int_distribution<std::int64_t>(0, total - 1)(random);
    for (const auto& node : nodes) {
        const auto weight = std::max<std::int64_t>(node.value("Weight", 0), 0);
        if (roll >= weight) {
            roll -= weight;
            continue;
        }
        const auto result = node.value("ResultItem", std::string());
        return node.value("ResultItemType", std::string("ItemId")) == "TableId" ? Pick(result, depth + 1) : result;
    }
    throw std::logic_error("random table " + tableId + " picked nothing");
}

}  // namespace Orvik::Services::Backend::Functions
