#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"

namespace Platform::Assets {

struct AddressablesSettings {
    // The shipped catalog; empty: "<assets root>/AddressableCatalog.json".
    std::string catalogPath;
    // Where local asset files live; empty: the built-in resources' assets root.
    std::string assetsRoot;
    // Downloaded bundles and catalogs; empty: "<persistent data path>/AssetCache".
    std::string cacheDirectory;
    // Bytes the downloaded bundles may take, standing for the device's free space; none: no limit.
    std::optional<std::int64_t> maximumAvailableStorageSpace;
    Platform::Net::HttpClientOptions http;
};

}  // namespace Platform::Assets
