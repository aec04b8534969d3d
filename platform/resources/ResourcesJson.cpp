/*
 * Loads a text resource and parses it as JSON, reporting failure by value.
 */
#include "platform/resources/ResourcesJson.h"

#include "platform/core/Debug.h"
#include "platform/resources/Resources.h"

namespace Platform::Resources {

nlohmann::json LoadJson(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    // With exceptions off, a bad text gives a discarded value, tested below.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Core::Debug::LogWarning("[Resources] Not valid JSON: " + path);
        return nullptr;
    }
    return parsed;
}

}  // namespace Platform::Resources
