/*
 * Loads the ticker texts from JSON into a map keyed by notice type and fills in their
 * placeholders. LoadShipped fetches the resource and passes it to FromJson, which checks sizes and
 * types and throws on the first bad entry, so no partly filled settings object is returned.
 */
#include "src/battle/hud/widgets/InGameTickMessageSettings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/resources/Resources.h"

namespace Orvik::Battle {
namespace {

// A name's position is cast straight to TickType, so the order must match the enum's values:
// "OnExitOpened" is 0, "None" is 12.
constexpr std::array<const char*, 13> TickTypeNames = {
    "OnExitOpened", "OnHalfTimeAgo", "OnRemainingOneMinutes", "OnTimeOver", "OnDeadSurvivor", "OnExitSurvivor", "OnNearByKiller",
    "OnTowerUnlocked", "OnPickFail", "OnSpawnTreasure", "OnPickTreasure", "OnDropTreasure", "None",
};

TickType TickTypeFromName(const std::string& name) {
    for (std::size_t i = 0; i < TickTypeNames.size(); ++i) {
        if (name == TickTypeNames[i]) return static_cast<TickType>(i);
    }
    throw std::invalid_argument("InGameTickMessageSettings: unknown tick type \"" + name.substr(0, 64) + "\"");
}

}  // namespace

const std::string& InGameTickMessageSettings::Text(TickType type) const {
    // Static, so the reference returned for a missing type stays valid after the call.
    static const std::string empty;
    auto it = informationText.find(type);
    return it == informationText.end() ? empty : it->second;
}

std::string InGameTickMessageSettings::Format(TickType type, std::string_view argument) const {
    const std::string& format = Text(type);
    std::string result;
    result.reserve(format.size() + argument.size());
    std::size_t from = 0;
    // Searches the format only, so a "{0}" inside the argument is kept as text. For "{0} left" and
    // "Ann": found at 0, "Ann" appended, `from` moves to 3, and the tail " left" completes "Ann
    // left".
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", from)) {
        result.append(format, from, at - from);
        result.append(argument);
        from = at + 3;
    }
    result.append(format, from, std::string::npos);
    return result;
}

std::shared_ptr<InGameTickMessageSettings> InGameTickMessageSettings::FromJson(std::string_view json) {
    // Checked before parsing, so the parser never gets more than 65536 bytes.
    if (json.size() > MaxJsonBytes) throw std::invalid_argument("InGameTickMessageSettings: asset too large");
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw std::invalid_argument("InGameTickMessageSettings: not a JSON object");
    auto settings = std::make_shared<InGameTickMessageSettings>();
    auto texts = root.find("informationText");
    // A missing section is valid: every type then has an empty text.
    if (texts == root.end()) return settings;
    if (!texts->is_object()) throw std::invalid_argument("InGameTickMessageSettings: informationText is not an object");
    for (const auto& [name, text] : texts->items()) {
        if (!text.is_string()) throw std::invalid_argument("InGameTickMessageSettings: text of " + name.substr(0, 64) + " is not a string");
        auto value = text.get<std::string>();
        if (value.size() > MaxTextBytes) throw std::invalid_argument("InGameTickMessageSettings: text of " + name.substr(0, 64) + " too long");
        settings->informationText[TickTypeFromName(name)] = std::move(value);
    }
    return settings;
}

std::shared_ptr<InGameTickMessageSettings> InGameTickMessageSettings::LoadShipped() {
    auto text = Platform::Resources::Resources::LoadText(ResourcePath);
    if (!text) throw std::runtime_error(std::string("InGameTickMessageSettings: missing resource ") + ResourcePath);
    return FromJson(*text);
}

}  // namespace Orvik::Battle
