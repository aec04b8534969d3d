#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::SignIn {

// The token of the Facebook user logged in on this device. A secret: never logged.
struct FacebookAccessToken {
    std::string TokenString;
    std::string UserId;
    std::chrono::system_clock::time_point ExpirationTime;
    std::vector<std::string> Permissions;
};

// What a login answers. `RawResult` is the SDK's whole answer as text and may hold the token.
struct FacebookLoginResult {
    bool Cancelled = false;
    std::string Error;  // empty unless the login failed
    std::string RawResult;
    std::shared_ptr<const FacebookAccessToken> AccessToken;
};

// What the person at the device does at the next Facebook login (tests script it).
struct FacebookScriptedLogin {
    enum class Action { LogIn, Cancel, Fail, LogInWithoutResult };
    Action action = Action::LogIn;
    std::string error;      // Fail
    std::string rawResult;  // Fail: the raw answer the SDK hands over
    int deliveries = 1;     // how many times the SDK calls back

    static FacebookScriptedLogin With(Action action, int deliveries = 1) {
        FacebookScriptedLogin script;
        script.action = action;
        script.deliveries = deliveries;
        return script;
    }
    static FacebookScriptedLogin Failing(std::string error, std::string rawResult) {
        FacebookScriptedLogin script = With(Action::Fail);
        script.error = std::move(error);
        script.rawResult = std::move(rawResult);
        return script;
    }
};

// The Facebook login SDK on this machine: it logs the user in against the local identity
// provider. Callbacks run on the main thread at a later frame than the call. Main thread only.
class FacebookSdk {
public:
    using LoginCallback = std::function<void(std::shared_ptr<const FacebookLoginResult>)>;

    static bool IsInitialized();
    // Initialises once; `onInitComplete` runs at a later frame (also when already initialised).
    static void Init(std::function<void()> onInitComplete);
    static bool IsLoggedIn();
    static void LogOut();
    static const std::vector<std::string>& DefaultReadPermissions();
    // Before Init completes, the login fails.
    static void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback);
    // The logged-in user's token, or none.
    static std::shared_ptr<const FacebookAccessToken> CurrentAccessToken();

    // The app id tokens are issued for.
    static void SetAppId(std::string appId);
    static const std::string& AppId();

    static void ScriptNextLogin(FacebookScriptedLogin script);
    static void Reset();
};

}  // namespace Platform::SignIn
