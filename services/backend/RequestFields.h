#pragma once
#include <cstddef>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

// Reads request members and refuses (InvalidParams, naming the member) any of the wrong form.
class RequestFields {
public:
    static std::string Text(const nlohmann::json& body, const char* name, std::size_t maxLength = 256);
    static std::optional<std::string> OptionalText(const nlohmann::json& body, const char* name,
                                                   std::size_t maxLength = 256);
    static bool Bool(const nlohmann::json& body, const char* name, bool fallback);
    static std::optional<std::vector<std::string>> OptionalTextList(const nlohmann::json& body, const char* name,
                                                                    std::size_t maxCount, std::size_t maxLength = 256);
    // An object whose members are all texts.
    static std::map<std::string, std::string> TextMap(const nlohmann::json& body, const char* name,
                                                      std::size_t maxKeyLength, bool required);
};

}  // namespace Orvik::Services::Backend
