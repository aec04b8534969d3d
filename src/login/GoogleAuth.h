#pragma once
#include <string>

#include "platform/async/Task.h"

namespace Orvik::Authentication {

// The Google sign-in that the link and the login share. Google's sign-in is configured once per
// process, from the first web client id given: server auth code on, ID token off.
class GoogleAuth {
public:
    static void Configure(const std::string& webClientId);
    static bool Configured();

    // The signed-in user's server auth code. Google's sign-in error is logged ("Exception: " and its
    // message) and ends the task unchanged, so callers read its status.
    static Platform::Async::Task<std::string> SignIn(std::string webClientId);
    static void Logout(const std::string& webClientId);
};

}  // namespace Orvik::Authentication
