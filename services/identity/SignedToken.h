#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::Identity {

// Compact signed tokens, "<header>.<claims>.<signature>" in base64url: the JSON web token form with
// HMAC-SHA256 under a key that only the signing service and those it shares the key with hold.
class SignedToken {
public:
    static constexpr std::size_t kMaxLength = 4096;
    enum class Check { Valid, Malformed, Forged };

    // `claims`: the JSON text of the claims object.
    static std::string Sign(std::string_view claims, std::string_view key);
    // The claims text of a token signed with the key; nothing otherwise, `check` telling why. The
    // signature is checked before anything of the token is read.
    static std::optional<std::string> Open(std::string_view token, std::string_view key, Check& check);
};

}  // namespace Orvik::Services::Identity
