#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// An item granted with its amount. Not the view model Orvik::GrantedItem.
struct GrantedItem {
    std::string ItemId;
    std::int32_t Amount = 0;
};

// The totals of one grant.
struct Granted {
    // Key of grants replaced by redeem crystals; the backend's, never a member.
    static constexpr std::string_view ReplacedRedeemCrystalKey = "ReplacedRedeemCrystal";

    std::vector<GrantedItem> Items;
    std::map<std::string, std::uint32_t> VirtualCurrencies;  // by currency code
};

void ReadJson(const Json::Reader& in, GrantedItem& value);
void WriteJson(const Json::Writer& out, const GrantedItem& value);
void ReadJson(const Json::Reader& in, Granted& value);
void WriteJson(const Json::Writer& out, const Granted& value);

}  // namespace Orvik::SharedModels
