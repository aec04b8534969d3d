#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/PurchasingTypes.h"

namespace Platform::Purchasing {

// The device store's own module; the only one there is.
struct StandardPurchasingModule {
    static StandardPurchasingModule Instance() { return {}; }
};

// Google Play's part of a configuration.
struct GooglePlayConfiguration {
    // Called instead of ProcessPurchase for a purchase someone else must still approve.
    std::function<void(const std::shared_ptr<Product>&)> deferredPurchaseListener;
    void SetDeferredPurchaseListener(std::function<void(const std::shared_ptr<Product>&)> listener) {
        deferredPurchaseListener = std::move(listener);
    }
};

// What one initialisation registers.
class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance(StandardPurchasingModule module) { return ConfigurationBuilder(module); }

    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type) {
        products_.push_back({id, id, type});
        return *this;
    }
    GooglePlayConfiguration& GooglePlay() { return googlePlay_; }

    const std::vector<ProductDefinition>& products() const { return products_; }
    const GooglePlayConfiguration& googlePlay() const { return googlePlay_; }

private:
    explicit ConfigurationBuilder(StandardPurchasingModule) {}
    std::vector<ProductDefinition> products_;
    GooglePlayConfiguration googlePlay_;
};

}  // namespace Platform::Purchasing
