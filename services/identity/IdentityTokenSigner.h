#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/identity/IIdentityVerifier.h"
#include "services/identity/SignedToken.h"

namespace Orvik::Services::Identity {

// What a token of this provider says.
struct IdentityClaims {
    std::string use;  // which platform's token, and what for: "apple_identity_token", ...
    std::string subject;
    std::string audience;
    std::string email;
    std::int64_t issuedAt = 0;   // seconds since 1970
    std::int64_t expiresAt = 0;  // seconds since 1970
    std::string tokenId;
};

// Compact signed tokens, "<header>.<claims>.<signature>" in base64url (the JSON web token form,
// HMAC-SHA256). The key is random per signer and never leaves it, so only the provider that
// issued a token can verify it.
class IdentityTokenSigner {
public:
    static constexpr std::size_t kMaxTokenLength = SignedToken::kMaxLength;

    IdentityTokenSigner();

    std::string Sign(const IdentityClaims& claims) const;
    // The claims of a token this signer made; nothing (and why, Malformed or Forged) for any other.
    std::optional<IdentityClaims> Read(std::string_view token, IdentityRefusal& refusal) const;

    // 16 random bytes as hexadecimal.
    static std::string NewTokenId();

private:
    std::string key_;
};

}  // namespace Orvik::Services::Identity
