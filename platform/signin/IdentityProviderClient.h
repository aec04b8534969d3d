#pragma once
#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "platform/signin/SignInSettings.h"

namespace Platform::SignIn {

// What the identity provider answered to a sign-in.
struct IdentityProviderAnswer {
    bool signedIn = false;
    std::string subject;
    std::string displayName;
    std::string email;
    std::string token;  // the platform's token: a secret, never logged
    std::int64_t expiresAt = 0;  // seconds since 1970
    // Why nobody signed in: the provider's refusal, or the transport's failure.
    std::string error;
    bool unreachable = false;
    // The answer's text as it came (holds the token when signed in).
    std::string raw;
};

// The stand-ins' one call to the identity provider: sign the configured user of `platform` in for
// `clientId`. Answers on the main thread at a later frame; never fails.
class IdentityProviderClient {
public:
    static Platform::Async::Task<IdentityProviderAnswer> SignIn(SignInPlatform platform, std::string clientId);
};

}  // namespace Platform::SignIn
