#pragma once
// Reading settings assets (JSON under the built-in resources). For the settings' .cpp files.
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "src/data/Json.h"
#include "src/settings/SettingsAssetException.h"

namespace Orvik::SettingsAssetReader {

// Authored assets may name enumeration values ("Verbose") as well as give their numbers.
inline constexpr Json::ReadOptions Options{.lenient = true};

// The asset's text; SettingsAssetException when it is missing.
std::string LoadText(const std::string& resourcePath);

// Parses `text` into `value`; a syntax or value error becomes SettingsAssetException naming the asset.
template <class T>
void Read(const std::string& resourcePath, std::string_view text, T& value) {
    try {
        const auto document = Json::Document::Parse(text);
        ReadJson(Json::Reader(document.Root(), Options), value);
    } catch (const Json::ReadError& e) {
        throw SettingsAssetException(resourcePath, e.what());
    }
}

}  // namespace Orvik::SettingsAssetReader

namespace Platform::Math {

// {"r": 1, "g": 0.5, "b": 0, "a": 1}; an absent component is 0, an absent alpha 1.
void ReadJson(const Orvik::Json::Reader& in, Color& value);

}  // namespace Platform::Math
