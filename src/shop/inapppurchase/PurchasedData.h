#pragma once
#include <string>

namespace Orvik::InAppPurchase {

// A purchase the backend has validated: the store product id (also the catalog item id) and the
// store's transaction id.
struct PurchasedData {
    std::string ItemId;
    std::string TransactionId;
};

}  // namespace Orvik::InAppPurchase
