#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "PurchaseItem" {CatalogVersion, StoreId, ItemId, Price, VirtualCurrency}: one store item bought with
// a virtual currency at the store's own price, within its sale period and the player's stock. A
// refusal changes nothing; a purchase debits, grants and records both histories in one savepoint.
class PurchaseItemFunction {
public:
    static constexpr const char* Name = "PurchaseItem";
    static constexpr const char* StockStatusKey = "StoreItemStockStatus";

    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
