#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/data/Granted.h"
#include "src/data/GrantedDetail.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// One item grant in the backend's item-grant form; the client reads only ItemId.
struct ItemGrant {
    std::string ItemId;
};

// A created item instance: the members of the backend's granted-item-instance form that name it,
// plus ours.
struct CustomGrantedItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::map<std::string, std::string> CustomData;
    std::vector<GrantedRedeemCrystal> GrantedRedeemCrystals;
    std::optional<SharedModels::GrantedSkin> GrantedSkin;  // when the instance is a skin
    bool Guaranteed = false;
};

// The answer of every write that gives the player something ("PurchaseItem", "ReadScenario",
// "ReceiveBattlePassRewards", "ReceiveAchievementRewards", "OpenPresentBoxes", and inside "Entry").
struct GrantedItemsResponse {
    SharedModels::Granted Granted;
    std::vector<GrantedDetail> Results;
    std::vector<ItemGrant> ItemGrants;  // the shop takes the first one's ItemId as the bought item
    std::optional<std::vector<CustomGrantedItemInstance>> GrantedItemInstances;
};

void ReadJson(const Json::Reader& in, ItemGrant& value);
void WriteJson(const Json::Writer& out, const ItemGrant& value);
void ReadJson(const Json::Reader& in, CustomGrantedItemInstance& value);
void WriteJson(const Json::Writer& out, const CustomGrantedItemInstance& value);
void ReadJson(const Json::Reader& in, GrantedItemsResponse& value);
void WriteJson(const Json::Writer& out, const GrantedItemsResponse& value);

}  // namespace Orvik::SharedModels
