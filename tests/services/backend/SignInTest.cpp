#include <gtest/gtest.h>

#include <ostream>

#include "services/identity/IdentityProvider.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using Identity::IdentityProvider;
using Identity::IdentityProviderOptions;
using Identity::SignInPlatform;
using nlohmann::json;

struct SignInKind {
    const char* platform;
    const char* login;
    const char* link;
    const char* unlink;
    const char* tokenField;
    const char* infoMember;
    const char* infoKey;
};

std::ostream& operator<<(std::ostream& out, const SignInKind& c) { return out << c.platform; }

const SignInKind kApple{"Apple", "LoginWithApple", "LinkApple", "UnlinkApple", "IdentityToken", "AppleAccountInfo",
                        "AppleSubjectId"};
const SignInKind kGoogle{"Google", "LoginWithGoogleAccount", "LinkGoogleAccount", "UnlinkGoogleAccount",
                         "ServerAuthCode", "GoogleInfo", "GoogleId"};
const SignInKind kFacebook{"Facebook", "LoginWithFacebook", "LinkFacebookAccount", "UnlinkFacebookAccount",
                           "AccessToken", "FacebookInfo", "FacebookId"};

// The backend with an identity provider of test users "<platform>-1" and "<platform>-2", both on
// the clock the test steps.
class SignInFixture : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        IdentityProviderOptions identity;
        for (auto platform : {SignInPlatform::Apple, SignInPlatform::Google, SignInPlatform::Facebook}) {
            std::string name(Identity::SignInPlatformName(platform));
            identity.identities[platform] = {{name + "-1", "One", ""}, {name + "-2", "Two", ""}};
        }
        identity.clock = options_.clock;
        provider_ = std::make_shared<IdentityProvider>(identity);
        options_.identityVerifier = provider_;
    }

    // A token issued to the title's own client of that platform (assets/services/title.json),
    // unless another client id is given.
    std::string Token(const std::string& platform, const std::string& identity = {}, std::string clientId = {}) {
        if (clientId.empty()) {
            clientId = platform == "Apple"    ? "orvik-local-apple"
                       : platform == "Google" ? "orvik-local-web-client"
                                              : "orvik-local-facebook";
        }
        Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/SignIn";
        request.body = json{{"Platform", platform}, {"Identity", identity}, {"ClientId", clientId}}.dump();
        return json::parse(provider_->Handle(request).body)["Data"]["Token"];
    }

    json LoginBody(const SignInKind& kind, const std::string& token, bool create) {
        return {{"TitleId", "ORVIK"},
                {kind.tokenField, token},
                {"CreateAccount", create},
                {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}};
    }

    std::shared_ptr<IdentityProvider> provider_;
};

class BackendSignInKindTest : public SignInFixture, public ::testing::WithParamInterface<SignInKind> {};

TEST_P(BackendSignInKindTest, ALinkedIdentityLogsInToItsAccountUntilItIsUnlinked) {
    auto kind = GetParam();
    auto player = LoginWithCustomId("device-of-player");
    auto link = CallAs(player, kind.link, {{kind.tokenField, Token(kind.platform, std::string(kind.platform) + "-2")}});
    ASSERT_EQ(link.status, 200) << link.body.dump();

    // A fresh token of the same user, as another device would get it.
    auto login = Call(kind.login, LoginBody(kind, Token(kind.platform, std::string(kind.platform) + "-2"), false));
    ASSERT_EQ(login.status, 200) << login.body.dump();
    EXPECT_EQ(login.Data()["PlayFabId"], player.playerId);
    EXPECT_FALSE(login.Data()["NewlyCreated"].get<bool>());
    EXPECT_EQ(login.Data()["InfoResultPayload"]["AccountInfo"][kind.infoMember][kind.infoKey],
              std::string(kind.platform) + "-2");

    auto otherUser = Call(kind.login, LoginBody(kind, Token(kind.platform, std::string(kind.platform) + "-1"), false));
    EXPECT_EQ(otherUser.ErrorName(), "AccountNotFound");

    EXPECT_EQ(CallAs(player, kind.unlink).status, 200);
    EXPECT_EQ(CallAs(player, kind.unlink).ErrorName(), "AccountNotLinked");
    auto afterUnlink = Call(kind.login, LoginBody(kind, Token(kind.platform, std::string(kind.platform) + "-2"), false));
    EXPECT_EQ(afterUnlink.ErrorName(), "AccountNotFound");
}

TEST_P(BackendSignInKindTest, ALoginWithCreateMakesOneAccountForTheIdentity) {
    auto kind = GetParam();
    auto first = Call(kind.login, LoginBody(kind, Token(kind.platform), true));
    auto second = Call(kind.login, LoginBody(kind, Token(kind.platform), true));
    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_TRUE(first.Data()["NewlyCreated"].get<bool>());
    EXPECT_EQ(second.Data()["PlayFabId"], first.Data()["PlayFabId"]);
    EXPECT_FALSE(second.Data()["NewlyCreated"].get<bool>());
}

TEST_P(BackendSignInKindTest, RefusedTokensLogInAndLinkNothing) {
    auto kind = GetParam();
    auto player = LoginWithCustomId("device-of-player");
    std::string good = Token(kind.platform);
    std::string forged = good.substr(0, good.size() - 3) + (good.substr(good.size() - 3) == "AAA" ? "BBB" : "AAA");
    std::string otherPlatform = Token(std::string(kind.platform) == "Apple" ? "Google" : "Apple");
    struct Case {
        const char* name;
        std::string token;
        const char* error;
    };
    const Case cases[] = {
        // Signed by the very provider, for a user it knows, but issued to another title's app.
        {"another client's", Token(kind.platform, {}, "another-title-client"), "InvalidSignInToken"},
        {"forged", forged, "InvalidSignInToken"},
        {"another platform's", otherPlatform, "InvalidSignInToken"},
        {"not a token", "abc", "InvalidSignInToken"},
        {"empty", "", "InvalidParams"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto login = Call(kind.login, LoginBody(kind, c.token, true));
        EXPECT_EQ(login.ErrorName(), c.error);
        EXPECT_EQ(login.body.dump().find(c.token.empty() ? "\x01" : c.token), std::string::npos);
        auto link = CallAs(player, kind.link, {{kind.tokenField, c.token}, {"ForceLink", true}});
        EXPECT_EQ(link.ErrorName(), c.error);
    }
    // Nothing was created or linked: the good token still finds no account.
    EXPECT_EQ(Call(kind.login, LoginBody(kind, good, false)).ErrorName(), "AccountNotFound");
}

INSTANTIATE_TEST_SUITE_P(Platforms, BackendSignInKindTest, ::testing::Values(kApple, kGoogle, kFacebook),
                         [](const auto& info) { return std::string(info.param.platform); });

using BackendSignInTest = SignInFixture;

TEST_F(BackendSignInTest, AnExpiredTokenIsRefusedAsExpired) {
    auto token = Token("Facebook");
    Advance(std::chrono::hours(1));
    auto login = Call("LoginWithFacebook", LoginBody(kFacebook, token, true));
    EXPECT_EQ(login.status, 401);
    EXPECT_EQ(login.ErrorName(), "SignInTokenExpired");
}

TEST_F(BackendSignInTest, AGoogleCodeLogsInOnce) {
    auto code = Token("Google");
    EXPECT_EQ(Call("LoginWithGoogleAccount", LoginBody(kGoogle, code, true)).status, 200);
    EXPECT_EQ(Call("LoginWithGoogleAccount", LoginBody(kGoogle, code, true)).ErrorName(), "InvalidSignInToken");
}

TEST_F(BackendSignInTest, AnIdentityOfAnotherAccountMovesOnlyWithForce) {
    auto first = LoginWithCustomId("first-device");
    auto second = LoginWithCustomId("second-device");
    ASSERT_EQ(CallAs(first, "LinkApple", {{"IdentityToken", Token("Apple")}}).status, 200);

    EXPECT_EQ(CallAs(second, "LinkApple", {{"IdentityToken", Token("Apple")}}).ErrorName(), "LinkedIdAlreadyClaimed");
    EXPECT_EQ(CallAs(second, "LinkApple", {{"IdentityToken", Token("Apple")}, {"ForceLink", true}}).status, 200);
    auto login = Call("LoginWithApple", LoginBody(kApple, Token("Apple"), false));
    EXPECT_EQ(login.Data()["PlayFabId"], second.playerId);
    EXPECT_FALSE(CallAs(first, "GetAccountInfo").Data()["AccountInfo"].contains("AppleAccountInfo"));
}

TEST_F(BackendSignInTest, WithoutAnIdentityProviderSignInIsUnavailable) {
    options_.identityVerifier.reset();
    auto player = LoginWithCustomId("device");
    auto login = Call("LoginWithApple", LoginBody(kApple, Token("Apple"), true));
    EXPECT_EQ(login.status, 503);
    EXPECT_EQ(login.ErrorName(), "SignInUnavailable");
    EXPECT_EQ(CallAs(player, "LinkGoogleAccount", {{"ServerAuthCode", Token("Google")}}).ErrorName(), "SignInUnavailable");
}

TEST_F(BackendSignInTest, AnotherPlayersAccountInfoShowsNoSignInIdentity) {
    auto owner = LoginWithCustomId("owner");
    auto other = LoginWithCustomId("other");
    ASSERT_EQ(CallAs(owner, "LinkFacebookAccount", {{"AccessToken", Token("Facebook")}}).status, 200);
    auto own = CallAs(owner, "GetAccountInfo").Data()["AccountInfo"];
    auto seen = CallAs(other, "GetAccountInfo", {{"PlayFabId", owner.playerId}}).Data()["AccountInfo"];
    EXPECT_EQ(own["FacebookInfo"]["FacebookId"], "Facebook-1");
    EXPECT_FALSE(seen.contains("FacebookInfo"));
}

}  // namespace
}  // namespace Orvik::Services::Backend
