/*
 * Wraps Google's sign-in so that its process-wide configuration is in place before the default
 * instance is used. Both the sign-in and the logout go through the same configuring step, which
 * acts once and is a plain flag test afterwards.
 */
#include "src/login/GoogleAuth.h"

#include <memory>

#include "platform/core/Debug.h"
#include "platform/signin/GoogleSignIn.h"

namespace Orvik::Authentication {

using Platform::Async::Task;
using Platform::SignIn::GoogleSignIn;
using Platform::SignIn::GoogleSignInConfiguration;
using Platform::SignIn::GoogleSignInException;

namespace {

bool& ConfiguredFlag() {
    // A function-local static: it starts false on first use and then lasts for the process, shared
    // by all the methods here.
    static bool configured = false;
    return configured;
}

}  // namespace

void GoogleAuth::Configure(const std::string& webClientId) {
    // A later call with another client id is ignored without notice: after "a", passing "b" leaves
    // "a" in force.
    if (ConfiguredFlag()) return;
    auto configuration = std::make_shared<GoogleSignInConfiguration>();
    configuration->WebClientId = webClientId;
    configuration->RequestAuthCode = true;
    configuration->RequestIdToken = false;
    GoogleSignIn::SetConfiguration(std::move(configuration));
    // Set last, so if setting the configuration throws, the next call tries again.
    ConfiguredFlag() = true;
}

bool GoogleAuth::Configured() { return ConfiguredFlag(); }

Task<std::string> GoogleAuth::SignIn(std::string webClientId) {
    // The id is taken by value because the coroutine's frame must own it.
    Configure(webClientId);
    auto pending = GoogleSignIn::DefaultInstance().SignIn();
    try {
        auto user = co_await pending;
        co_return user.AuthCode;
    } catch (const GoogleSignInException& e) {
        Platform::Core::Debug::LogError(std::string("Exception: ") + e.what());
        // A bare rethrow keeps the original exception object, status included; other exception
        // types pass by unlogged.
        throw;
    }
}

void GoogleAuth::Logout(const std::string& webClientId) {
    // A logout can be the first Google call of the process, so it configures too.
    Configure(webClientId);
    GoogleSignIn::DefaultInstance().SignOut();
}

}  // namespace Orvik::Authentication
