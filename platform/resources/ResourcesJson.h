#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Platform::Resources {

// The parsed JSON of a resource, or null when it is missing, refused or not valid JSON (the last
// logs a warning naming the resource). For .cpp files only: this header pulls in json.hpp.
nlohmann::json LoadJson(const std::string& path);

}  // namespace Platform::Resources
