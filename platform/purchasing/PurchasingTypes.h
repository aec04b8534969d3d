#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Purchasing {

enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class PurchaseProcessingResult : std::int32_t { Complete = 0, Pending = 1 };

enum class InitializationFailureReason : std::int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// The reason's name as the store gives it ("UserCancelled").
std::string_view ToString(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

// One product as the store knows it; the transaction and receipt are those of its latest purchase.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    std::string transactionID;
    std::string receipt;  // {"Store","TransactionID","Payload"}; empty without a purchase
    bool hasReceipt() const { return !receipt.empty(); }
};

struct PurchaseEventArgs {
    std::shared_ptr<Product> purchasedProduct;
};

}  // namespace Platform::Purchasing
