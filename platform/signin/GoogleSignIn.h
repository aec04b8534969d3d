#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/async/Task.h"

namespace Platform::SignIn {

// Why a Google sign-in did not give a user.
enum class GoogleSignInStatusCode {
    Success = 0,
    Canceled = 1,
    Interrupted = 2,
    InvalidAccount = 3,
    NetworkError = 4,
    DeveloperError = 5,  // not configured, or configured wrongly
    InternalError = 6,
    Error = 7,
};

class GoogleSignInException : public std::runtime_error {
public:
    GoogleSignInException(GoogleSignInStatusCode status, const std::string& message)
        : std::runtime_error(message), status_(status) {}
    GoogleSignInStatusCode Status() const { return status_; }

private:
    GoogleSignInStatusCode status_;
};

struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool RequestAuthCode = false;
    bool RequestIdToken = true;
};

// The signed-in user; the auth code is a one-time secret for the backend, never logged.
struct GoogleSignInUser {
    std::string UserId;
    std::string DisplayName;
    std::string Email;
    std::string AuthCode;  // when the configuration asked for it
    std::string IdToken;   // this platform issues none
};

// What the person at the device does at the next Google sign-in (tests script it).
struct GoogleScriptedSignIn {
    enum class Action { SignIn, Fail };
    Action action = Action::SignIn;
    GoogleSignInStatusCode status = GoogleSignInStatusCode::Canceled;  // Fail
    std::string message = "The user canceled the sign-in";             // Fail
};

// Google sign-in on this machine: the user signs in against the local identity provider.
// Answers on the main thread at a later frame than the call. Main thread only.
class GoogleSignIn {
public:
    static std::shared_ptr<const GoogleSignInConfiguration> Configuration();
    static void SetConfiguration(std::shared_ptr<const GoogleSignInConfiguration> configuration);
    static GoogleSignIn& DefaultInstance();

    // Fails with GoogleSignInException: DeveloperError without a configuration, NetworkError when
    // the provider cannot be reached, InvalidAccount when it refuses, or what was scripted.
    Platform::Async::Task<GoogleSignInUser> SignIn();
    void SignOut();
    // The signed-in user, or none.
    std::shared_ptr<const GoogleSignInUser> CurrentUser() const;

    static void ScriptNextSignIn(GoogleScriptedSignIn script);
    // Signs out and drops scripts; the configuration stays.
    static void Reset();
};

}  // namespace Platform::SignIn
