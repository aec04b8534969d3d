#pragma once
#include <string>

namespace Platform::Assets {

// One place the addressable system fetches from: a remote bundle, a remote catalog file or a local
// asset file. `InternalId` is the address as the catalog writes it, before any transform.
struct ResourceLocation {
    std::string InternalId;
    std::string PrimaryKey;    // the bundle's name, the catalog's file name or the asset's address
    std::string ResourceType;  // "AssetBundle", "ContentCatalog", "CatalogHash" or the asset's type
};

}  // namespace Platform::Assets
