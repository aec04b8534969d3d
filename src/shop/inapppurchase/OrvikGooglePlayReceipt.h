#pragma once
#include <cstdint>
#include <string>

namespace Orvik::InAppPurchase {

// The store's receipt of a Google Play product: three JSON documents, each inner one carried as text.
struct OrvikGooglePlayReceipt {
    std::string Payload;
};

// The store's own purchase record: Google Play's purchase data and its signature, both sent to the
// backend exactly as found.
struct OrvikGooglePlayReceiptPayload {
    std::string json;
    std::string signature;
};

// Google Play's purchase data.
struct OrvikGooglePlayReceiptPayloadJson {
    std::string productID;
    std::string orderID;
    std::string packageName;
    std::string purchaseToken;
    std::uint64_t purchaseTime = 0;
    std::int32_t quantity = 0;
    std::int32_t purchaseState = 0;
};

enum class OrvikGooglePlayReceiptResult : std::int32_t { Purchased = 0, Cancelled = 1, Refunded = 2, Pending = 3 };

}  // namespace Orvik::InAppPurchase
