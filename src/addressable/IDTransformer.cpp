#include "src/addressable/IDTransformer.h"

#include <algorithm>

#include "platform/assets/Addressables.h"

namespace Orvik {
namespace {

std::string& Domain() {
    static std::string domain;
    return domain;
}

}  // namespace

const std::string& IDTransformer::RemoteDomain() { return Domain(); }

void IDTransformer::SetRemoteDomain(std::string value) { Domain() = std::move(value); }

void IDTransformer::SetRemoteBaseUrl(std::string baseUrl) { SetRemoteDomain(std::move(baseUrl)); }

void IDTransformer::SetInternalIdTransform() { Platform::Assets::Addressables::SetInternalIdTransformFunc(&MyCustomTransform); }

std::string IDTransformer::MyCustomTransform(const Platform::Assets::ResourceLocation& location) {
    std::string id = location.InternalId;
    if (!id.starts_with(PlaceholderPrefix)) return id;
    std::string out;
    for (size_t at = 0;;) {
        size_t next = id.find(PlaceholderPrefix, at);
        if (next == std::string::npos) {
            out.append(id, at, std::string::npos);
            break;
        }
        out.append(id, at, next - at);
        out += Domain();
        at = next + PlaceholderPrefix.size();
    }
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

}  // namespace Orvik
