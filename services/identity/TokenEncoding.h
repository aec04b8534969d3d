#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::Identity {

// Random bytes from the OS's cryptographic source and the text forms tokens travel in.
class TokenEncoding {
public:
    // Throws std::runtime_error when the OS gives none.
    static std::string RandomBytes(std::size_t count);
    // base64url without padding.
    static std::string Base64Url(std::string_view bytes);
    // Nothing for text that is not base64url without padding.
    static std::optional<std::string> FromBase64Url(std::string_view text);
    static std::string Hex(std::string_view bytes, bool upperCase = false);
};

}  // namespace Orvik::Services::Identity
