/*
 * Runs Facebook logins around one process-wide state: the initialised flag, the current token, the
 * app id and the queued scripts. Init sets the flag a frame later. LogIn uses up one script and
 * then fails, cancels or signs in through the identity provider; only a successful sign-in
 * replaces the current token. The callback comes last, when the outcome is settled.
 */
#include "platform/signin/FacebookSdk.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/signin/IdentityProviderClient.h"

namespace Platform::SignIn {
namespace {

using Platform::Async::Task;
using Script = FacebookScriptedLogin;

struct State {
    bool initialized = false;
    std::shared_ptr<const FacebookAccessToken> current;
    std::string appId = "orvik-local-facebook";
    std::deque<Script> scripts;
};

State& Sdk() {
    static State state;
    return state;
}

// An empty queue gives the default script, an ordinary login with one callback.
Script NextScript() {
    auto& scripts = Sdk().scripts;
    if (scripts.empty()) return {};
    Script script = std::move(scripts.front());
    scripts.pop_front();
    return script;
}

std::shared_ptr<const FacebookLoginResult> Failure(std::string error, std::string raw) {
    auto result = std::make_shared<FacebookLoginResult>();
    result->Error = std::move(error);
    result->RawResult = std::move(raw);
    return result;
}

Task<> Initialize(std::function<void()> onInitComplete) {
    co_await Platform::Async::NextFrame();
    Sdk().initialized = true;
    if (onInitComplete) onInitComplete();
}

Task<> LogIn(std::vector<std::string> permissions, FacebookSdk::LoginCallback callback) {
    // Taken before the initialisation check, so a login that fails there uses up a script as well.
    Script script = NextScript();
    std::shared_ptr<const FacebookLoginResult> result;
    // Checked once, before the wait: an initialisation that completes during that frame does not
    // help this login.
    if (!Sdk().initialized) {
        co_await Platform::Async::NextFrame();
        result = Failure("The Facebook SDK is not initialised", R"({"error":"not initialised"})");
    } else if (script.action == Script::Action::Cancel) {
        co_await Platform::Async::NextFrame();
        auto cancelled = std::make_shared<FacebookLoginResult>();
        cancelled->Cancelled = true;
        cancelled->RawResult = R"({"cancelled":true})";
        result = cancelled;
    } else if (script.action == Script::Action::Fail) {
        co_await Platform::Async::NextFrame();
        result = Failure(script.error, script.rawResult);
    } else {
        auto pending = IdentityProviderClient::SignIn(SignInPlatform::Facebook, Sdk().appId);
        auto answer = co_await pending;
        if (!answer.signedIn) {
            result = Failure(answer.error, answer.raw);
        } else {
            auto token = std::make_shared<FacebookAccessToken>();
            token->TokenString = answer.token;
            token->UserId = answer.subject;
            // The provider gives the expiry as seconds since the clock's epoch, so 60 means one
            // minute after it.
            token->ExpirationTime = std::chrono::system_clock::time_point(std::chrono::seconds(answer.expiresAt));
            token->Permissions = permissions;
            // Set before the callback runs, so the callback can already read CurrentAccessToken. A
            // cancelled or failed login never gets here and leaves an earlier token in place.
            Sdk().current = token;
            auto success = std::make_shared<FacebookLoginResult>();
            success->AccessToken = token;
            success->RawResult = nlohmann::json{{"access_token", answer.token},
                                                {"user_id", answer.subject},
                                                {"expiration_timestamp", answer.expiresAt},
                                                {"permissions", permissions}}
                                     .dump();
            // For LogInWithoutResult the user is logged in, yet the result stays null, so a
            // callback must be ready for a null pointer.
            if (script.action != Script::Action::LogInWithoutResult) result = success;
        }
    }
    // A count of zero or less still calls back once, and repeated calls receive the same result
    // object.
    for (int i = 0; i < std::max(1, script.deliveries); ++i) {
        if (callback) callback(result);
    }
}

}  // namespace

bool FacebookSdk::IsInitialized() { return Sdk().initialized; }

void FacebookSdk::Init(std::function<void()> onInitComplete) { Initialize(std::move(onInitComplete)).Forget(); }

bool FacebookSdk::IsLoggedIn() { return Sdk().current != nullptr; }

// Releases only the reference held here; a login result handed out earlier keeps its token.
void FacebookSdk::LogOut() { Sdk().current.reset(); }

const std::vector<std::string>& FacebookSdk::DefaultReadPermissions() {
    static const std::vector<std::string> permissions{"public_profile", "email"};
    return permissions;
}

void FacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    LogIn(std::move(permissions), std::move(callback)).Forget();
}

std::shared_ptr<const FacebookAccessToken> FacebookSdk::CurrentAccessToken() { return Sdk().current; }

void FacebookSdk::SetAppId(std::string appId) { Sdk().appId = std::move(appId); }

const std::string& FacebookSdk::AppId() { return Sdk().appId; }

void FacebookSdk::ScriptNextLogin(FacebookScriptedLogin script) { Sdk().scripts.push_back(std::move(script)); }

// Logs the user out, clears the initialised flag and drops unused scripts. The app id is saved
// first because the assignment replaces the whole state, so Init is needed again but SetAppId is
// not.
void FacebookSdk::Reset() {
    auto appId = Sdk().appId;
    Sdk() = State{};
    Sdk().appId = std::move(appId);
}

}  // namespace Platform::SignIn
