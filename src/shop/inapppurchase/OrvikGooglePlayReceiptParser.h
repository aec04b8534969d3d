#pragma once
#include <string>
#include <utility>

#include "platform/purchasing/PurchasingTypes.h"
#include "src/shop/inapppurchase/OrvikGooglePlayReceipt.h"

namespace Orvik::InAppPurchase {

// Reads what a Google Play purchase is (paid, cancelled, refunded, pending) and the signed record the
// backend validates. Member names match whatever their letter case; a missing member is empty.
// Every failure is an exception: text that is not these documents fails as the JSON reader does, an
// empty order id with "Invalid orderId on GooglePlay receipt", a state outside 0, 1, 2, 4 with
// "Unknown status on GooglePlay receipt".
class OrvikGooglePlayReceiptParser {
public:
    using Status = std::pair<OrvikGooglePlayReceiptPayload, OrvikGooglePlayReceiptResult>;

    static Status GetReceiptStatus(const Platform::Purchasing::PurchaseEventArgs& purchase);
    static Status GetReceiptStatusFromJson(const std::string& receiptJson);
};

}  // namespace Orvik::InAppPurchase
