#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "RecordPurchaseOfStockedItem" {StoreStockId}: counts one more real-money purchase of a stocked
// product on the caller's "StoreItemStockStatus", after the store's receipt was validated. Only the
// stocks the real-money store names are counted ("STOCK_NOT_FOUND").
class RecordPurchaseOfStockedItemFunction {
public:
    static constexpr const char* Name = "RecordPurchaseOfStockedItem";
    static constexpr const char* StoreId = "rm_store";

    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
