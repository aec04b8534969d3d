#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace Orvik::Authentication {

// The Facebook sign-in that the link and the login share: the SDK initialised once, any user
// logged out, a fresh login with the default read permissions.
class FacebookAuth {
public:
    // The access token, or none when the login was cancelled or failed. Never logs the token.
    static Platform::Async::Task<std::optional<std::string>> SignIn();
};

}  // namespace Orvik::Authentication
