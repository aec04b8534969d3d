/*
 * Converts a player's attributes to the JSON text sent with a ticket and back again. Reading is
 * strict about which members exist but lenient about their JSON types, since scalar members pass
 * through text first.
 */
#include <nlohmann/json.hpp>

#include "src/matchmaking/MatchMakingPlayerAttributes.h"

#include <charconv>
#include <stdexcept>

#include "platform/backend/BackendJson.h"
#include "src/settings/AppSetting.h"

namespace Orvik::MatchMaking {
namespace {

using nlohmann::json;

// The result refers into the given object, which must outlive it.
const json& Required(const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) throw std::runtime_error(std::string("The player attributes lack \"") + name + "\"");
    return *it;
}

// Each member is read as text first, whatever its JSON type.
std::string TextOf(const json& value) {
    // A string comes back without quotes, anything else as its JSON text, so the number 7 and the
    // string "7" both give 7.
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string MatchMakingPlayerAttributes::ToRequestObject() const {
    nlohmann::ordered_json object;
    object["PlayFabId"] = BackendId;
    object["Role"] = nlohmann::ordered_json{{IsKiller ? "Killer" : "Survivor", 1}};
    object["DisplayName"] = DisplayName;
    object["Rank"] = Rank;
    // Invalid UTF-8, for example in a display name, is replaced instead of making dump throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

MatchMakingPlayerAttributes MatchMakingPlayerAttributes::FromRequestObject(std::string_view dataObject) {
    json object;
    if (Platform::Backend::ParseJsonText(dataObject, object) != Platform::Backend::JsonTextProblem::None) {
        throw std::runtime_error("The player attributes are not readable JSON");
    }
    if (!object.is_object()) throw std::runtime_error("The player attributes are not an object");

    MatchMakingPlayerAttributes attributes;
    const json& name = Required(object, "DisplayName");
    // Without the null check, TextOf would turn null into the word "null". The key itself must be
    // present, or Required throws.
    attributes.DisplayName = name.is_null() ? std::string() : TextOf(name);
    if (attributes.DisplayName.empty()) attributes.DisplayName = AppSetting::DefaultPlayerName();
    attributes.BackendId = TextOf(Required(object, "PlayFabId"));
    const json& role = Required(object, "Role");
    if (!role.is_object()) throw std::runtime_error("The player attributes' \"Role\" is not an object");
    // Only the key counts, not its value: {"Killer":0} reads as killer, and an object without that
    // key as survivor.
    attributes.IsKiller = role.contains("Killer");
    std::string rank = TextOf(Required(object, "Rank"));
    auto [end, error] = std::from_chars(rank.data(), rank.data() + rank.size(), attributes.Rank);
    // The whole text must be consumed: "12" passes, while "12.0" stops at the dot and throws.
    if (error != std::errc() || end != rank.data() + rank.size()) {
        throw std::runtime_error("The player attributes' \"Rank\" is not a 32-bit integer: " + rank);
    }
    return attributes;
}

}  // namespace Orvik::MatchMaking
