#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// Reading the members of a backend answer, for the SDK's own sources: every refusal names the
// member it is about.
namespace Platform::Backend::JsonFields {

[[noreturn]] void Wrong(const char* name, const char* form);
// Null when absent or null; throws when `j` is not an object.
const nlohmann::json* Member(const nlohmann::json& j, const char* name);
const nlohmann::json& Required(const nlohmann::json& j, const char* name);
std::string TextOf(const nlohmann::json& value, const char* name);
std::string Text(const nlohmann::json& j, const char* name);

}  // namespace Platform::Backend::JsonFields
