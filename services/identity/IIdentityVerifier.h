#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/identity/SignInPlatform.h"

namespace Orvik::Services::Identity {

// Who a sign-in token proves to be.
struct VerifiedIdentity {
    SignInPlatform platform = SignInPlatform::Apple;
    std::string subject;   // the platform's stable user id
    std::string audience;  // the client the token was issued to
    std::int64_t expiresAt = 0;  // milliseconds since 1970
};

enum class IdentityRefusal {
    None,
    Malformed,        // not a token of this provider at all
    Forged,           // the signature does not match
    WrongKind,        // a token of another platform or use
    Expired,
    AlreadyRedeemed,  // a one-time code presented again
    UnknownIdentity,  // signed for a subject the provider no longer keeps
};

struct IdentityVerification {
    std::optional<VerifiedIdentity> identity;
    IdentityRefusal refusal = IdentityRefusal::None;
    std::string message;  // why it was refused; never holds the token

    bool Verified() const { return identity.has_value(); }
};

// What the backend asks before it logs in or links with a sign-in identity. Safe to call from any
// thread.
class IIdentityVerifier {
public:
    virtual ~IIdentityVerifier() = default;
    // An Apple identity token, a Google server auth code (it works once) or a Facebook access token.
    virtual IdentityVerification Verify(SignInPlatform platform, std::string_view token) = 0;
};

}  // namespace Orvik::Services::Identity
