#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/EventSchedule.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

struct StoreItemCustomDataExchangeItems {
    std::string ItemId;
    std::int32_t Amount = 0;
};

// A per-player stock limit.
struct StoreItemStock {
    std::string Id;
    std::int32_t Count = 0;  // how many a player may buy
};

// The custom data JSON text of a store item.
struct StoreItemCustomData {
    std::optional<std::vector<StoreItemCustomDataExchangeItems>> ExchangeItems;  // not read by the client
    std::optional<SimpleSchedule> Schedule;                                     // the sale term
    std::optional<StoreItemStock> StockPerUser;
    std::string Platform;  // the platform the item is limited to; empty for all
};

void ReadJson(const Json::Reader& in, StoreItemCustomDataExchangeItems& value);
void WriteJson(const Json::Writer& out, const StoreItemCustomDataExchangeItems& value);
void ReadJson(const Json::Reader& in, StoreItemStock& value);
void WriteJson(const Json::Writer& out, const StoreItemStock& value);
void ReadJson(const Json::Reader& in, StoreItemCustomData& value);
void WriteJson(const Json::Writer& out, const StoreItemCustomData& value);

}  // namespace Orvik::SharedModels
