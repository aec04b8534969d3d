#include "src/settings/SettingsAssetReader.h"

#include "platform/resources/Resources.h"

namespace Orvik::SettingsAssetReader {

std::string LoadText(const std::string& resourcePath) {
    auto text = Platform::Resources::Resources::LoadText(resourcePath);
    if (!text) throw SettingsAssetException(resourcePath, "missing from the built-in resources");
    return std::move(*text);
}

}  // namespace Orvik::SettingsAssetReader

namespace Platform::Math {

void ReadJson(const Orvik::Json::Reader& in, Color& value) {
    Color result{0.0f, 0.0f, 0.0f, 1.0f};
    in.RequireObject();
    for (auto [name, component] : {std::pair{"r", &result.r}, {"g", &result.g}, {"b", &result.b}, {"a", &result.a}})
        if (auto member = in.Member(name)) ReadJson(*member, *component);
    value = result;
}

}  // namespace Platform::Math
