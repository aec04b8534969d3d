#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// A grant converted into another item; the reward dialog shows ConvertedItemId with Amount.
struct GrantedRedeemCrystal {
    std::int32_t Amount = 0;
    std::string ConvertedItemId;
};

struct GrantedSkin {
    std::vector<std::string> Series;  // the skins of the granted skin's series
    std::string ItemId;
    std::string ConvertedItemId;
};

// One granted request line.
struct GrantedDetail {
    std::optional<std::int32_t> Index;
    std::vector<std::string> ItemIds;
    std::vector<std::string> ExpandedItemIds;  // after bundles and random tables: the drawn items
    std::vector<std::string> GrantedItemIds;
    std::vector<std::string> GrantedItemIdsFromRandomTable;
    std::vector<GrantedRedeemCrystal> GrantedRedeemCrystals;
    std::vector<GrantedSkin> GrantedSkins;
    bool Guaranteed = false;
};

void ReadJson(const Json::Reader& in, GrantedRedeemCrystal& value);
void WriteJson(const Json::Writer& out, const GrantedRedeemCrystal& value);
void ReadJson(const Json::Reader& in, GrantedSkin& value);
void WriteJson(const Json::Writer& out, const GrantedSkin& value);
void ReadJson(const Json::Reader& in, GrantedDetail& value);
void WriteJson(const Json::Writer& out, const GrantedDetail& value);

}  // namespace Orvik::SharedModels
