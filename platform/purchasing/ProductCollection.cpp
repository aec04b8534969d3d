/*
 * Looks products up by scanning in registration order, so the first of two equal ids wins.
 */
#include "platform/purchasing/ProductCollection.h"

namespace Platform::Purchasing {

std::shared_ptr<Product> ProductCollection::WithID(const std::string& id) const {
    for (const auto& product : all_) {
        if (product->definition.id == id) return product;
    }
    return nullptr;
}

}  // namespace Platform::Purchasing
