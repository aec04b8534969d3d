/*
 * Reads members of a JSON answer and throws a std::runtime_error naming the offending member when
 * one is missing or of the wrong type.
 */
#include <nlohmann/json.hpp>

#include "platform/backend/JsonFields.h"

#include <stdexcept>

namespace Platform::Backend::JsonFields {

using nlohmann::json;

void Wrong(const char* name, const char* form) {
    throw std::runtime_error(std::string(name) + " must be " + form);
}

const json* Member(const json& j, const char* name) {
    if (!j.is_object()) throw std::runtime_error("a record must be an object");
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

const json& Required(const json& j, const char* name) {
    // An explicit null counts as missing too: {"Id": null} fails with "Id is missing".
    const json* member = Member(j, name);
    if (!member) throw std::runtime_error(std::string(name) + " is missing");
    return *member;
}

// The name only labels the error; the value may be a list entry.
std::string TextOf(const json& value, const char* name) {
    if (!value.is_string()) Wrong(name, "a text");
    return value.get<std::string>();
}

std::string Text(const json& j, const char* name) { return TextOf(Required(j, name), name); }

}  // namespace Platform::Backend::JsonFields
