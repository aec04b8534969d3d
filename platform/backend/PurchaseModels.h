#pragma once
#include <optional>
#include <string>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// A Google Play purchase: the signed purchase record as the store gave it and its signature.
struct ValidateGooglePlayPurchaseRequest : AuthenticatedRequest {
    std::string ReceiptJson;
    std::string Signature;
    std::string CatalogVersion;
    std::string CurrencyCode;
    std::optional<std::uint32_t> PurchasePrice;
};

struct ValidateIOSReceiptRequest : AuthenticatedRequest {
    std::string ReceiptData;
    std::string CatalogVersion;
    std::string CurrencyCode;
    std::optional<std::uint32_t> PurchasePrice;
};

struct GetTimeRequest : AuthenticatedRequest {};

struct GetTimeResult {
    DateTime Time;  // the service's clock, UTC
};

}  // namespace Platform::Backend
