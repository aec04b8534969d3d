#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/PurchasingTypes.h"

namespace Platform::Purchasing {

// The products registered at initialisation, in registration order.
class ProductCollection {
public:
    void Add(std::shared_ptr<Product> product) { all_.push_back(std::move(product)); }
    // Null when the store does not know the id.
    std::shared_ptr<Product> WithID(const std::string& id) const;
    const std::vector<std::shared_ptr<Product>>& all() const { return all_; }

private:
    std::vector<std::shared_ptr<Product>> all_;
};

}  // namespace Platform::Purchasing
