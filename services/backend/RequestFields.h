#pragma once
#include <cstddef>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

// Reads request members and refuses (InvalidParams, naming the member) any of the wrong form.
// Lengths are characters (code points), except in the byte forms.
class RequestFields {
public:
    static std::string Text(const nlohmann::json& body, const char* name, std::size_t maxLength = 256);
    static std::optional<std::string> OptionalText(const nlohmann::json& body, const char* name,
                                                   std::size_t maxLength = 256);
    // For members whose limit the protocol gives in bytes.
    static std::string ByteText(const nlohmann::json& body, const char* name, std::size_t maxBytes);
    static std::optional<std::string> OptionalByteText(const nlohmann::json& body, const char* name,
                                                       std::size_t maxBytes);
    static bool Bool(const nlohmann::json& body, const char* name, bool fallback);
    static std::optional<std::vector<std::string>> OptionalTextList(const nlohmann::json& body, const char* name,
                                                                    std::size_t maxCount, std::size_t maxLength = 256);
    // An object whose members are all texts.
    static std::map<std::string, std::string> TextMap(const nlohmann::json& body, const char* name,
                                                      std::size_t maxKeyLength, bool required);

    // Whether `text` is 1 to `maxLength` characters of UTF-8.
    static bool WithinLength(const std::string& text, std::size_t maxLength);
};

}  // namespace Orvik::Services::Backend
