#include "src/addressable/AddressableExtension.h"

namespace Orvik {

bool AddressableExtension::HasReference(const Platform::Assets::AssetReference& assetReference) {
    return !assetReference.AssetGUID().empty();
}

bool AddressableExtension::HasReference(const Platform::Assets::AssetReference* assetReference) {
    return assetReference && HasReference(*assetReference);
}

}  // namespace Orvik
