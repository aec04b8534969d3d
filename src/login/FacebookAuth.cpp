/*
 * Runs the Facebook login as one coroutine, turning the SDK's two callbacks (initialised, logged
 * in) into tasks it can await. Control goes through initialisation if needed, a logout of any
 * current user, the login itself, and then the SDK's current access token. No state is kept here
 * between calls; what lasts is the SDK's own.
 */
#include "src/login/FacebookAuth.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "platform/signin/FacebookSdk.h"

namespace Orvik::Authentication {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Debug;
using Platform::SignIn::FacebookLoginResult;
using Platform::SignIn::FacebookSdk;

Task<std::optional<std::string>> FacebookAuth::SignIn() {
    // Skipped once the SDK is up, so a second sign-in goes straight to the login.
    if (!FacebookSdk::IsInitialized()) {
        // The first answer counts; later ones find the source completed.
        TaskCompletionSource<> initialised;
        // The callback holds its own copy of the completion source, and completing that copy
        // resumes the wait below.
        FacebookSdk::Init([initialised] { initialised.TrySetResult(); });
        auto pending = initialised.GetTask();
        co_await pending;
    }
    // A user left from an earlier login is dropped first, so the token read at the end is not that
    // user's.
    if (FacebookSdk::IsLoggedIn()) FacebookSdk::LogOut();

    TaskCompletionSource<std::shared_ptr<const FacebookLoginResult>> login;
    FacebookSdk::LogInWithReadPermissions(FacebookSdk::DefaultReadPermissions(),
                                          [login](std::shared_ptr<const FacebookLoginResult> result) {
                                              // As with the initialisation, a repeated callback
                                              // finds the task completed and changes nothing.
                                              login.TrySetResult(std::move(result));
                                          });
    auto pending = login.GetTask();
    auto result = co_await pending;
    // A null result passes both this test and the next, and goes on to the token lookup.
    if (result && result->Cancelled) {
        Debug::Log("Facebook Auth Cancelled");
        co_return std::nullopt;
    }
    if (result && !result->Error.empty()) {
        // The raw result can hold tokens: only the error text goes to the log.
        Debug::Log("Facebook Auth Failed: " + result->Error);
        co_return std::nullopt;
    }
    Debug::Log("Facebook Auth Complete!");
    auto token = FacebookSdk::CurrentAccessToken();
    // With no current token the answer is an empty string, which is not the nullopt of a cancelled
    // or failed login: callers have to test both.
    co_return token ? token->TokenString : std::string();
}

}  // namespace Orvik::Authentication
