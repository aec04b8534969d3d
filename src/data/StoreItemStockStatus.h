#pragma once
#include <cstdint>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Read-only data "StoreItemStockStatus" (an array): purchases against one stock.
struct StoreItemStockStatus {
    std::string StoreStockId;  // StoreItemStock::Id
    std::int32_t PurchaseCount = 0;

    void Increment() { ++PurchaseCount; }
};

void ReadJson(const Json::Reader& in, StoreItemStockStatus& value);
void WriteJson(const Json::Writer& out, const StoreItemStockStatus& value);

}  // namespace Orvik::SharedModels
