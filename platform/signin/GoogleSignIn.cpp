/*
 * Signs a Google user in by asking the identity provider, and turns its answer into a user or an
 * exception. Configuration, current user and queued scripts live in one process-wide state, so all
 * instances of the class see the same sign-in. SignIn takes a script first, then checks the
 * configuration, then asks the provider; only a successful answer replaces the current user.
 */
#include "platform/signin/GoogleSignIn.h"

#include <deque>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/signin/IdentityProviderClient.h"

namespace Platform::SignIn {
namespace {

using Platform::Async::Task;
using Script = GoogleScriptedSignIn;

struct State {
    std::shared_ptr<const GoogleSignInConfiguration> configuration;
    std::shared_ptr<const GoogleSignInUser> user;
    std::deque<Script> scripts;
};

State& Google() {
    static State state;
    return state;
}

}  // namespace

std::shared_ptr<const GoogleSignInConfiguration> GoogleSignIn::Configuration() { return Google().configuration; }

void GoogleSignIn::SetConfiguration(std::shared_ptr<const GoogleSignInConfiguration> configuration) {
    Google().configuration = std::move(configuration);
}

GoogleSignIn& GoogleSignIn::DefaultInstance() {
    static GoogleSignIn instance;
    return instance;
}

Task<GoogleSignInUser> GoogleSignIn::SignIn() {
    Script script;
    // A queued script is used up even when the configuration check below then fails. With none
    // queued, the default action goes on to the provider.
    if (!Google().scripts.empty()) {
        script = std::move(Google().scripts.front());
        Google().scripts.pop_front();
    }
    // Holding this pointer keeps one and the same configuration alive across the awaits, even if
    // SetConfiguration runs in between.
    auto configuration = Google().configuration;
    if (!configuration || configuration->WebClientId.empty()) {
        // The wait puts the exception at a later frame than the call, as with an answer from the
        // provider.
        co_await Platform::Async::NextFrame();
        throw GoogleSignInException(GoogleSignInStatusCode::DeveloperError, "Google sign-in is not configured");
    }
    if (script.action == Script::Action::Fail) {
        co_await Platform::Async::NextFrame();
        throw GoogleSignInException(script.status, script.message);
    }
    auto pending = IdentityProviderClient::SignIn(SignInPlatform::Google, configuration->WebClientId);
    auto answer = co_await pending;
    if (!answer.signedIn) {
        throw GoogleSignInException(
            answer.unreachable ? GoogleSignInStatusCode::NetworkError : GoogleSignInStatusCode::InvalidAccount, answer.error);
    }
    // The provider's token is passed on as the auth code only on request; otherwise that field is
    // empty.
    GoogleSignInUser user{answer.subject, answer.displayName, answer.email,
                          configuration->RequestAuthCode ? answer.token : std::string(), {}};
    Google().user = std::make_shared<GoogleSignInUser>(user);
    co_return user;
}

void GoogleSignIn::SignOut() { Google().user.reset(); }

std::shared_ptr<const GoogleSignInUser> GoogleSignIn::CurrentUser() const { return Google().user; }

void GoogleSignIn::ScriptNextSignIn(GoogleScriptedSignIn script) { Google().scripts.push_back(std::move(script)); }

void GoogleSignIn::Reset() {
    Google().user.reset();
    Google().scripts.clear();
}

}  // namespace Platform::SignIn
