#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/identity/SignInPlatform.h"

namespace Orvik::Services::Identity {

// A user the provider knows on one platform.
struct TestIdentity {
    std::string subject;
    std::string displayName;
    std::string email;
};

struct IdentityProviderOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free port
    std::map<SignInPlatform, std::vector<TestIdentity>> identities;
    std::chrono::milliseconds identityTokenLifetime = std::chrono::minutes(10);  // Apple
    std::chrono::milliseconds authCodeLifetime = std::chrono::minutes(5);        // Google
    std::chrono::milliseconds accessTokenLifetime = std::chrono::hours(1);       // Facebook
    std::size_t bodyLimit = 64 * 1024;
    // The provider's clock; empty: the system clock. Tests step it to expire tokens.
    std::function<std::chrono::system_clock::time_point()> clock;
};

}  // namespace Orvik::Services::Identity
