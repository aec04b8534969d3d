/*
 * Describes one entry of a player's consumption history: the items and currencies used up, the
 * reason, free-form details and the time. Each struct has its own pair of JSON functions, so the
 * nested parts can be converted separately.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// One item id and how many of it were used up.
struct ConsumedItem {
    std::string ItemId;
    std::int32_t Amount = 0;
};

struct Consumed {
    std::vector<ConsumedItem> Items;
    std::map<std::string, std::int32_t> VirtualCurrencies;  // by currency code
};

// Read-only data "ConsumedHistories" (an array): what was consumed, why, when.
struct ConsumedHistory {
    static constexpr std::string_view HistoryKeyName = "ConsumedHistories";
    // Only a constant: the struct itself does not limit how many entries exist.
    static constexpr std::int32_t ConsumedHistoryMax = 100;

    // The type is qualified because the member has the same name and would otherwise hide it.
    SharedModels::Consumed Consumed;
    std::string ConsumedSource;  // a ConsumedSource value
    std::map<std::string, std::string> AdditionalInfo;
    Orvik::DateTime DateTime = DateTimeMin;
};

void ReadJson(const Json::Reader& in, ConsumedItem& value);
void WriteJson(const Json::Writer& out, const ConsumedItem& value);
void ReadJson(const Json::Reader& in, Consumed& value);
void WriteJson(const Json::Writer& out, const Consumed& value);
void ReadJson(const Json::Reader& in, ConsumedHistory& value);
void WriteJson(const Json::Writer& out, const ConsumedHistory& value);

}  // namespace Orvik::SharedModels
