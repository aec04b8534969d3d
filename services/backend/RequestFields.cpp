/*
 * Reads typed members out of a JSON request body and throws BackendError::InvalidParam, with the
 * member's name, when one has the wrong form. The four text readers share Optional and Required,
 * which differ only in how they treat an absent member, while Unit picks whether the limit counts
 * characters or bytes. An explicit null is treated as absent throughout. Character limits go
 * through WithinLength, which also refuses malformed UTF-8.
 */
#include "services/backend/RequestFields.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/PlayerText.h"

namespace Orvik::Services::Backend {
namespace {

enum class Unit { Characters, Bytes };

std::string Range(std::size_t max, Unit unit) {
    return "must be a text of 1 to " + std::to_string(max) + (unit == Unit::Bytes ? " bytes" : " characters");
}

// Absent and null give no value, but a member that is present must fit: an empty string is an
// error, not a missing value.
std::optional<std::string> Optional(const nlohmann::json& body, const char* name, std::size_t max, Unit unit) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw BackendError::InvalidParam(name, Range(max, unit));
    const auto& text = it->get_ref<const std::string&>();
    // The byte form checks only the size; the character form also requires valid UTF-8.
    bool fits = unit == Unit::Bytes ? !text.empty() && text.size() <= max : RequestFields::WithinLength(text, max);
    if (!fits) throw BackendError::InvalidParam(name, Range(max, unit));
    return text;
}

// Absence gets the same message as a wrong form, since that message already states what is
// expected.
std::string Required(const nlohmann::json& body, const char* name, std::size_t max, Unit unit) {
    auto value = Optional(body, name, max, unit);
    if (!value) throw BackendError::InvalidParam(name, Range(max, unit));
    return *value;
}

}  // namespace

bool RequestFields::WithinLength(const std::string& text, std::size_t maxLength) {
    if (text.empty()) return false;
    // The count cannot exceed the limit here, so Length is called only to check that the text is
    // valid.
    if (text.size() <= maxLength) return PlayerText::Length(text).has_value();  // a character takes a byte at least
    // With a limit of 20, a text of 81 bytes holds at least 21 characters and is refused without
    // decoding.
    if (text.size() > 4 * maxLength) return false;                             // and four at most
    // Only sizes between the two bounds need the real count: 30 bytes fit a limit of 20 as 15
    // two-byte characters, but not as 30 ASCII ones.
    auto length = PlayerText::Length(text);
    return length && *length <= maxLength;
}

std::string RequestFields::Text(const nlohmann::json& body, const char* name, std::size_t maxLength) {
    return Required(body, name, maxLength, Unit::Characters);
}

std::optional<std::string> RequestFields::OptionalText(const nlohmann::json& body, const char* name,
                                                       std::size_t maxLength) {
    return Optional(body, name, maxLength, Unit::Characters);
}

std::string RequestFields::ByteText(const nlohmann::json& body, const char* name, std::size_t maxBytes) {
    return Required(body, name, maxBytes, Unit::Bytes);
}

std::optional<std::string> RequestFields::OptionalByteText(const nlohmann::json& body, const char* name,
                                                           std::size_t maxBytes) {
    return Optional(body, name, maxBytes, Unit::Bytes);
}

bool RequestFields::Bool(const nlohmann::json& body, const char* name, bool fallback) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return fallback;
    // No conversion is made: the number 1 or the text "true" is refused.
    if (!it->is_boolean()) throw BackendError::InvalidParam(name, "must be true or false");
    return it->get<bool>();
}

std::optional<std::vector<std::string>> RequestFields::OptionalTextList(const nlohmann::json& body, const char* name,
                                                                        std::size_t maxCount, std::size_t maxLength) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::nullopt;
    std::string problem = "must be an array of at most " + std::to_string(maxCount) + " texts of 1 to " +
                          std::to_string(maxLength) + " characters";
    // The count is checked before the loop, so an oversized array is refused without reading its
    // entries. An empty array passes and gives an empty list, which callers can tell from an
    // absent one.
    if (!it->is_array() || it->size() > maxCount) throw BackendError::InvalidParam(name, problem);
    std::vector<std::string> list;
    for (const auto& entry : *it) {
        // One bad entry refuses the whole list; none are dropped silently.
        if (!entry.is_string() || !WithinLength(entry.get_ref<const std::string&>(), maxLength)) {
            throw BackendError::InvalidParam(name, problem);
        }
        list.push_back(entry.get<std::string>());
    }
    return list;
}

std::map<std::string, std::string> RequestFields::TextMap(const nlohmann::json& body, const char* name,
                                                          std::size_t maxKeyLength, bool required) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) {
        if (required) throw BackendError::InvalidParam(name, "is required");
        return {};
    }
    std::string problem = "must be an object of texts with keys of 1 to " + std::to_string(maxKeyLength) + " characters";
    // A required map must have at least one member, while an optional one may be empty and then
    // looks the same as an absent one.
    if (!it->is_object() || (required && it->empty())) throw BackendError::InvalidParam(name, problem);
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : it->items()) {
        // The length rule applies to keys only; a value has to be a text but may be empty.
        if (!WithinLength(key, maxKeyLength) || !value.is_string()) throw BackendError::InvalidParam(name, problem);
        map[key] = value.get<std::string>();
    }
    return map;
}

}  // namespace Orvik::Services::Backend
