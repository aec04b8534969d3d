#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/ConfigurationBuilder.h"
#include "platform/purchasing/PurchasingTypes.h"
#include "platform/purchasing/StoreInterfaces.h"

namespace Platform::Purchasing {

struct StoreSettings {
    // The products the store sells: [{"ProductId","Title","Price","PriceText","CurrencyCode"}].
    std::string productsFile;
    // The store's Ed25519 key (PEM), made on first use when missing.
    std::string keyFile;
    // Purchases not yet confirmed, kept across restarts; empty: kept in memory only.
    std::string purchasesFile;
    std::string packageName = "com.orvik.client";
};

// How the store answers the next purchases of a product (tests script it; a real player's store
// just sells).
enum class ScriptedOutcome {
    Purchased,
    // Delivered pending (state 4) until Approve, then again as purchased.
    PendingThenApproved,
    Cancelled,  // delivered with state 1
    Refunded,   // delivered with state 2
    Failed,     // OnPurchaseFailed with the scripted reason
    // Handed to the Google Play deferred-purchase listener; Approve delivers it as purchased.
    Deferred,
};

// A purchase the store has delivered and its listener not yet confirmed.
struct KeptPurchase {
    std::string productId;
    std::string orderId;
    std::string purchaseToken;
    std::uint64_t purchaseTime = 0;
    int purchaseState = 0;
};

// The device store's stand-in: one initialisation per engine (a reboot of the client finds it
// initialised), answered a frame later; purchases answered a frame after they start, each with a
// Google Play receipt whose purchase record the store's key signs. Main thread only.
class StorePurchasing {
public:
    static void Configure(StoreSettings settings);
    // Once per engine; later calls are ignored (logged).
    static void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& configuration);
    static bool IsInitialized();

    static void Script(const std::string& productId, ScriptedOutcome outcome,
                       PurchaseFailureReason reason = PurchaseFailureReason::Unknown);
    // The pending or deferred purchase of the product becomes paid and, once initialised, is
    // delivered again. False when there is none.
    static bool Approve(const std::string& productId);
    static std::vector<KeptPurchase> Unconfirmed();
    // The public half of the store's key, for the backend; empty when the key cannot be had.
    static std::string PublicKeyPem();
};

}  // namespace Platform::Purchasing
