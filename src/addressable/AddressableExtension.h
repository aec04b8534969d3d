#pragma once
#include "platform/assets/AssetReference.h"

namespace Orvik {

class AddressableExtension {
public:
    // The reference names an asset (its GUID is set); optional references are tested with this.
    static bool HasReference(const Platform::Assets::AssetReference& assetReference);
    static bool HasReference(const Platform::Assets::AssetReference* assetReference);
};

}  // namespace Orvik
