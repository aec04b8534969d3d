#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Orvik::Services::Backend {

// Random identifiers and secrets from the OS's cryptographic source, and how secrets are kept.
class SecureTokens {
public:
    // A secret for the wire: 32 random bytes, base64url without padding.
    static std::string NewSecret();
    // An identifier of `bytes` random bytes as upper-case hexadecimal.
    static std::string NewId(std::size_t bytes = 8);
    // What the database keeps of a secret: its SHA-256, hex. The secret itself is never stored.
    static std::string Digest(std::string_view secret);
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
};

}  // namespace Orvik::Services::Backend
