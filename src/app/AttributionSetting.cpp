/*
 * Loads the token asset, checks it completely and keeps the result for later callers. Instance
 * reads the text on first use and passes it to FromJson, which parses into a plain struct and
 * copies the tokens out only after checking them. A bad asset therefore fails at load, not at some
 * later event.
 */
#include "src/app/AttributionSetting.h"

#include <stdexcept>

#include "platform/analytics/Attribution.h"
#include "src/settings/SettingsAssetReader.h"

namespace Orvik {
namespace {

std::shared_ptr<const AttributionSetting>& Cached() {
    static std::shared_ptr<const AttributionSetting> instance;
    return instance;
}

// Raw shape of the asset before checking; ReadJson fills it by member name.
struct AttributionSettingJson {
    std::string appToken;
    std::map<std::string, std::string> events;
};

void ReadJson(const Json::Reader& in, AttributionSettingJson& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("appToken", r.appToken);
        v("events", r.events);
    });
}

}  // namespace

std::shared_ptr<const AttributionSetting> AttributionSetting::Instance() {
    auto& cached = Cached();
    if (!cached) {
        const std::string path(ResourcePath);
        // Assigned only if FromJson returns, so after an exception the cache stays empty and the
        // next call loads again.
        cached = FromJson(SettingsAssetReader::LoadText(path), path);
    }
    return cached;
}

// Holders of the previous setting keep it alive and go on using it.
void AttributionSetting::SetInstance(std::shared_ptr<const AttributionSetting> setting) { Cached() = std::move(setting); }

std::shared_ptr<const AttributionSetting> AttributionSetting::FromJson(std::string_view json, const std::string& resourcePath) {
    AttributionSettingJson read;
    SettingsAssetReader::Read(resourcePath, json, read);
    if (!Platform::Analytics::Attribution::IsAppToken(read.appToken)) throw SettingsAssetException(resourcePath, "appToken is not 12 lowercase letters and digits");
    auto setting = std::make_shared<AttributionSetting>();
    setting->appToken_ = read.appToken;
    // Driven by EventKinds, not by the asset, so surplus entries in the asset are ignored.
    for (auto kind : EventKinds) {
        auto it = read.events.find(std::string(kind));
        if (it == read.events.end()) throw SettingsAssetException(resourcePath, "events has no token for " + std::string(kind));
        if (!Platform::Analytics::Attribution::IsEventToken(it->second))
            throw SettingsAssetException(resourcePath, "the token of " + std::string(kind) + " is not 6 lowercase letters and digits");
        setting->tokens_.emplace(it->first, it->second);
    }
    return setting;
}

const std::string& AttributionSetting::Token(std::string_view kind) const {
    // The map's transparent comparison allows searching by string_view without building a string.
    auto it = tokens_.find(kind);
    if (it == tokens_.end()) throw std::out_of_range("No attribution event kind " + std::string(kind));
    return it->second;
}

}  // namespace Orvik
