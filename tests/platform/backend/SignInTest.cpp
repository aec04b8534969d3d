/*
 * Takes sign-in identities of three platforms through login, link and unlink against the test
 * backend. A table hides the different request types behind functions of one shape, so a single
 * test body serves every row. Tokens come from the identity provider, which is called directly
 * with a request built in memory. The order inside the loop matters: the login has to fail before
 * the link and succeed after it, and unlinking uses the login just made.
 */
#include <nlohmann/json.hpp>

#include "tests/platform/backend/BackendTestFixture.h"

namespace Platform::Backend::Testing {
namespace {

// One platform's three calls, as a table row.
struct SignInCalls {
    // Serves both as the trace label and as the platform name given to Token.
    const char* platform;
    // The create flag becomes the request's CreateAccount; with false, an unlinked identity is
    // refused.
    std::function<BackendClientAPI::Call<LoginResult>(const std::string& token, bool create)> login;
    std::function<BackendClientAPI::Call<EmptyResponse>(const std::string& token)> link;
    // Takes no token, because it acts on the account the process is logged in to.
    std::function<BackendClientAPI::Call<EmptyResponse>()> unlink;
    // Tells whether the account info holds this platform's record.
    std::function<bool(const UserAccountInfo&)> linked;
};

// Fills the fields the login requests share. The token is left to the caller, because its field
// has a different name in each request type.
template <class Request>
Request LoginRequest(bool create) {
    Request request;
    request.CreateAccount = create;
    request.InfoRequestParameters = GetPlayerCombinedInfoRequestParams{true};
    return request;
}

// Each row follows the member order of SignInCalls: platform, login, link, unlink, linked. The
// link requests are also filled by position, so reordering their members would change what these
// braces set.
const SignInCalls kPlatforms[] = {
    {"Apple",
     [](const std::string& token, bool create) {
         auto request = LoginRequest<LoginWithAppleRequest>(create);
         request.IdentityToken = token;
         return BackendClientAPI::LoginWithApple(request);
     },
     [](const std::string& token) { return BackendClientAPI::LinkApple({{}, token, true}); },
     [] { return BackendClientAPI::UnlinkApple({}); },
     [](const UserAccountInfo& info) { return info.AppleAccountInfo.has_value(); }},
    {"Google",
     [](const std::string& token, bool create) {
         auto request = LoginRequest<LoginWithGoogleAccountRequest>(create);
         request.ServerAuthCode = token;
         return BackendClientAPI::LoginWithGoogleAccount(request);
     },
     [](const std::string& token) { return BackendClientAPI::LinkGoogleAccount({{}, token, true}); },
     [] { return BackendClientAPI::UnlinkGoogleAccount({}); },
     [](const UserAccountInfo& info) { return info.GoogleInfo.has_value(); }},
    {"Facebook",
     [](const std::string& token, bool create) {
         auto request = LoginRequest<LoginWithFacebookRequest>(create);
         request.AccessToken = token;
         return BackendClientAPI::LoginWithFacebook(request);
     },
     [](const std::string& token) { return BackendClientAPI::LinkFacebookAccount({{}, token, true}); },
     [] { return BackendClientAPI::UnlinkFacebookAccount({}); },
     [](const UserAccountInfo& info) { return info.FacebookInfo.has_value(); }},
};

class SignInTest : public BackendTest {
protected:
    // A token issued to the title's own client of that platform (assets/services/title.json).
    std::string Token(const std::string& platform) {
        // Any name other than Apple or Google gets the Facebook client, so a further platform
        // needs a branch of its own here.
        const char* clientId = platform == "Apple"    ? "orvik-local-apple"
                               : platform == "Google" ? "orvik-local-web-client"
                                                      : "orvik-local-facebook";
        Orvik::Services::Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/SignIn";
        request.body = nlohmann::json{{"Platform", platform}, {"ClientId", clientId}}.dump();
        // A reply without a text Token makes the JSON conversion throw, which ends the test
        // instead of passing on an empty token.
        return nlohmann::json::parse(identityProvider->Handle(request).body)["Data"]["Token"];
    }
};

TEST_F(SignInTest, ALinkedSignInIdentityLogsInToTheAccountAndBecomesTheProcessLogin) {
    for (const auto& calls : kPlatforms) {
        SCOPED_TRACE(calls.platform);
        // Nothing is linked to this identity yet and creation is off, so there is no account to
        // find.
        auto before = Await(calls.login(Token(calls.platform), false));
        ASSERT_FALSE(before.Succeeded());
        EXPECT_EQ(before.Error->Error, BackendErrorCode::AccountNotFound);

        auto account = CreateAccount();
        // A new token is fetched for each step. The login below finds the account only if the
        // separate tokens stand for the same identity.
        auto link = Await(calls.link(Token(calls.platform)));
        ASSERT_TRUE(link.Succeeded()) << link.Error->GenerateErrorReport();

        // Drops the login left by CreateAccount, so the IsClientLoggedIn check below can be met
        // only by the platform login.
        BackendClientAPI::ForgetAllCredentials();
        auto login = Await(calls.login(Token(calls.platform), false));
        ASSERT_TRUE(login.Succeeded()) << login.Error->GenerateErrorReport();
        EXPECT_EQ(login.Result.PlayFabId, account.PlayFabId);
        ASSERT_TRUE(login.Result.InfoResultPayload && login.Result.InfoResultPayload->AccountInfo);
        EXPECT_TRUE(calls.linked(*login.Result.InfoResultPayload->AccountInfo));
        EXPECT_TRUE(BackendClientAPI::IsClientLoggedIn());

        EXPECT_TRUE(Await(calls.unlink()).Succeeded());  // as the process login
        // A second unlink is an error, not a silent success.
        auto again = Await(calls.unlink());
        ASSERT_FALSE(again.Succeeded());
        EXPECT_EQ(again.Error->Error, BackendErrorCode::AccountNotLinked);
    }
}

TEST_F(SignInTest, AForgedTokenIsRefusedWithTheSignInError) {
    CreateAccount();
    // The token is one the identity provider issued, but to the Facebook client, so linking it as
    // an Apple identity must fail.
    auto link = Await(BackendClientAPI::LinkApple({{}, Token("Facebook"), true}));
    ASSERT_FALSE(link.Succeeded());
    EXPECT_EQ(link.Error->Error, BackendErrorCode::InvalidSignInToken);
    EXPECT_EQ(link.Error->HttpStatus, 401);
    EXPECT_EQ(link.Error->ErrorName, "InvalidSignInToken");
}

}  // namespace
}  // namespace Platform::Backend::Testing
