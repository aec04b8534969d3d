#pragma once
#include <string>
#include <string_view>

#include "platform/assets/ResourceLocation.h"

namespace Orvik {

// Puts the remote base address (title data "CDNBaseURL") in place of the placeholder the content
// build writes before every remote location.
class IDTransformer {
public:
    // Shared with the content build (assets/AddressableCatalog.json, assets/remote/catalog.json).
    static constexpr std::string_view PlaceholderPrefix = "http://localhost/";

    // Empty until the start road sets it; used unchanged, so it ends with a slash.
    static const std::string& RemoteDomain();
    static void SetRemoteDomain(std::string value);
    static void SetRemoteBaseUrl(std::string baseUrl);

    // Installs MyCustomTransform as the location transform; once per process, at start-up.
    static void SetInternalIdTransform();
    static std::string MyCustomTransform(const Platform::Assets::ResourceLocation& location);
};

}  // namespace Orvik
