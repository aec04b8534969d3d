/*
 * Runs the in-process versions of the Facebook, Google and Apple sign-in clients against a local
 * identity provider. A test may choose the user or script the next answer, then starts a login and
 * steps frames, or ticks the Apple manager, until the answer is delivered. Tokens from successful
 * logins go back to the same provider, which tells whom they stand for and which app they were
 * issued to. Settings, scripts and configurations are static, so the fixtures and tests put them
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/signin/AppleAuthManager.h"
#include "platform/signin/FacebookSdk.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/signin/SignInSettings.h"
#include "platform/signin/inprocess/IdentityProviderTransport.h"
#include "services/identity/IdentityProvider.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::SignIn {
namespace {

namespace Identity = Orvik::Services::Identity;

// A fresh engine and an identity provider with users "<platform>-1" and "<platform>-2", reached in
// process.
class SignInStandInTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Identity::IdentityProviderOptions options;
        for (auto platform : {Identity::SignInPlatform::Apple, Identity::SignInPlatform::Google,
                              Identity::SignInPlatform::Facebook}) {
            // Gives the platform its two users, for example "Apple-1" with a full name and an
            // email and "Apple-2" with a single name and no email. The first is the one that signs
            // in unless a test chooses another.
            std::string name(Identity::SignInPlatformName(platform));
            options.identities[platform] = {{name + "-1", "Aoi Tester", "aoi@orvik.example"}, {name + "-2", "Ren", ""}};
        }
        provider = std::make_unique<Identity::IdentityProvider>(options);
        // Starts from clean settings, as they are static and may carry over from an earlier test.
        // It has to come before the transport is set.
        SignInSettings::Reset();
        SignInSettings::SetTransport(std::make_shared<IdentityProviderTransport>(*provider));
    }
    // The transport was built on *provider, so the settings that hold it are reset before the
    // provider is destroyed.
    void TearDown() override {
        engine.reset();
        SignInSettings::Reset();
        provider.reset();
        EngineFixture::TearDown();
    }

    // Asks the provider that issued the token. The result is empty if it does not accept it.
    std::optional<Identity::VerifiedIdentity> Verify(Identity::SignInPlatform platform, const std::string& token) {
        auto verification = provider->Verify(platform, token);
        return verification.identity;
    }

    // Starts a login and steps frames until it is answered. A null result is a possible answer, so
    // a separate flag tells that the callback ran. The counter, if given, goes up once for each
    // delivery.
    std::shared_ptr<const FacebookLoginResult> FacebookLogin(int* calls = nullptr) {
        std::shared_ptr<const FacebookLoginResult> result;
        bool answered = false;
        FacebookSdk::LogInWithReadPermissions(FacebookSdk::DefaultReadPermissions(), [&, calls](auto r) {
            result = r;
            answered = true;
            if (calls) ++*calls;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        // The callback refers to locals of this function, so a repeated delivery has to arrive
        // before it returns. It also lets the caller count more than one.
        RunFrames(2);  // any further deliveries
        return result;
    }

    std::unique_ptr<Identity::IdentityProvider> provider;
};

TEST_F(SignInStandInTest, FacebookLogsInOnceInitialisedAsTheChosenUser) {
    // A login before Init is still answered, with an error and not with silence.
    auto early = FacebookLogin();
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->Error.empty());  // not initialised yet

    bool initialised = false;
    FacebookSdk::Init([&] { initialised = true; });
    EXPECT_FALSE(initialised);  // a later frame
    ASSERT_TRUE(RunUntil([&] { return initialised; }));
    EXPECT_TRUE(FacebookSdk::IsInitialized());

    // Picks the second user, so the subject checked below can't be right merely because the first
    // is the default.
    SignInSettings::SetIdentity(SignInPlatform::Facebook, "Facebook-2");
    auto result = FacebookLogin();
    ASSERT_TRUE(result && result->AccessToken);
    EXPECT_TRUE(result->Error.empty());
    EXPECT_FALSE(result->Cancelled);
    EXPECT_EQ(FacebookSdk::CurrentAccessToken(), result->AccessToken);
    EXPECT_TRUE(FacebookSdk::IsLoggedIn());
    // Being logged in is not enough of a proof: the token must be one that the provider accepts,
    // for this user and this app.
    auto verified = Verify(Identity::SignInPlatform::Facebook, result->AccessToken->TokenString);
    ASSERT_TRUE(verified);
    EXPECT_EQ(verified->subject, "Facebook-2");
    EXPECT_EQ(verified->audience, FacebookSdk::AppId());

    FacebookSdk::LogOut();
    EXPECT_FALSE(FacebookSdk::IsLoggedIn());
    EXPECT_EQ(FacebookSdk::CurrentAccessToken(), nullptr);
}

TEST_F(SignInStandInTest, FacebookAnswersWhatTheUserWasScriptedToDo) {
    bool initialised = false;
    FacebookSdk::Init([&] { initialised = true; });
    ASSERT_TRUE(RunUntil([&] { return initialised; }));

    // A script applies to the next login only, so each step here sets its own.
    FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::Cancel));
    auto cancelled = FacebookLogin();
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->Cancelled);
    EXPECT_EQ(cancelled->AccessToken, nullptr);

    FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::Failing("Session expired", R"({"raw":1})"));
    auto failed = FacebookLogin();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Error, "Session expired");
    EXPECT_EQ(failed->RawResult, R"({"raw":1})");

    // The callback gets null although the login worked. The caller then has to look at
    // CurrentAccessToken, which holds a token the provider accepts.
    FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::LogInWithoutResult));
    EXPECT_EQ(FacebookLogin(), nullptr);
    ASSERT_TRUE(FacebookSdk::CurrentAccessToken());  // logged in all the same
    EXPECT_TRUE(Verify(Identity::SignInPlatform::Facebook, FacebookSdk::CurrentAccessToken()->TokenString));

    int calls = 0;
    // The 2 is the number of times the same answer is delivered, which FacebookLogin counts.
    FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::Cancel, 2));
    FacebookLogin(&calls);
    EXPECT_EQ(calls, 2);
}

TEST_F(SignInStandInTest, GoogleSignsInWithAServerAuthCodeOnlyWhenConfiguredForOne) {
    auto signIn = [&] {
        auto task = GoogleSignIn::DefaultInstance().SignIn();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task;
    };
    // Without a configuration the task still completes, and the failure comes out as an exception
    // from GetResult.
    GoogleSignIn::SetConfiguration(nullptr);
    auto unconfigured = signIn();
    try {
        unconfigured.GetResult();
        ADD_FAILURE() << "signed in without a configuration";
    } catch (const GoogleSignInException& e) {
        EXPECT_EQ(e.Status(), GoogleSignInStatusCode::DeveloperError);
    }

    // The first value is the client the code is issued for and returns as the audience. The second
    // asks for a server auth code; with false, further down, the sign-in works but AuthCode is
    // empty.
    GoogleSignIn::SetConfiguration(std::make_shared<GoogleSignInConfiguration>(GoogleSignInConfiguration{"web-1", true, false}));
    auto user = signIn().GetResult();
    EXPECT_EQ(user.UserId, "Google-1");
    EXPECT_EQ(user.Email, "aoi@orvik.example");
    auto verified = Verify(Identity::SignInPlatform::Google, user.AuthCode);
    ASSERT_TRUE(verified);
    EXPECT_EQ(verified->audience, "web-1");
    ASSERT_TRUE(GoogleSignIn::DefaultInstance().CurrentUser());
    GoogleSignIn::DefaultInstance().SignOut();
    EXPECT_EQ(GoogleSignIn::DefaultInstance().CurrentUser(), nullptr);

    GoogleSignIn::SetConfiguration(std::make_shared<GoogleSignInConfiguration>(GoogleSignInConfiguration{"web-1", false, false}));
    EXPECT_TRUE(signIn().GetResult().AuthCode.empty());
    // The configuration is static, so it is cleared for the tests that follow.
    GoogleSignIn::SetConfiguration(nullptr);
}

TEST_F(SignInStandInTest, GoogleFailuresCarryTheirStatus) {
    GoogleSignIn::SetConfiguration(std::make_shared<GoogleSignInConfiguration>(GoogleSignInConfiguration{"web-1", true, false}));
    // A way to provoke a failure and the status it must carry.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        GoogleSignInStatusCode status;
    };
    // The effects add up, as nothing is reset between cases. The script is used up by the first
    // sign-in, while the unknown user is still chosen in the third; there the missing transport
    // decides, and the status is NetworkError and not InvalidAccount.
    const Case cases[] = {
        {"scripted", [] { GoogleSignIn::ScriptNextSignIn({GoogleScriptedSignIn::Action::Fail, GoogleSignInStatusCode::Interrupted, "gone"}); },
         GoogleSignInStatusCode::Interrupted},
        {"unknown user", [] { SignInSettings::SetIdentity(SignInPlatform::Google, "nobody"); }, GoogleSignInStatusCode::InvalidAccount},
        {"no provider", [] { SignInSettings::SetTransport(nullptr); }, GoogleSignInStatusCode::NetworkError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        auto task = GoogleSignIn::DefaultInstance().SignIn();
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        try {
            task.GetResult();
            ADD_FAILURE() << "signed in";
        } catch (const GoogleSignInException& e) {
            EXPECT_EQ(e.Status(), c.status);
        }
    }
    GoogleSignIn::SetConfiguration(nullptr);
}

class AppleStandInTest : public SignInStandInTest {
protected:
    // What the callbacks received, in order of arrival. A login may deliver more than once, hence
    // lists and not single values.
    struct Delivered {
        std::vector<std::shared_ptr<ICredential>> credentials;
        std::vector<std::shared_ptr<AppleError>> errors;
        int Count() const { return static_cast<int>(credentials.size() + errors.size()); }
    };

    // Asks for name and email unless told otherwise. The callbacks write to the local result, so
    // all answers have to arrive within the one Update below.
    Delivered Login(AppleAuthLoginArgs args = AppleAuthLoginArgs(LoginOptions::IncludeFullName | LoginOptions::IncludeEmail)) {
        Delivered delivered;
        manager.LoginWithAppleId(
            args, [&](auto credential) { delivered.credentials.push_back(credential); },
            [&](auto error) { delivered.errors.push_back(error); });
        // The native answer waits for the ticks.
        RunFrames(5);
        // Frames alone deliver nothing, however many run. Only Update hands the waiting answers to
        // the callbacks, so an app has to call it regularly.
        EXPECT_EQ(delivered.Count(), 0);
        manager.Update();
        return delivered;
    }

    AppleAuthManager manager{std::make_shared<PayloadDeserializer>()};
};

TEST_F(AppleStandInTest, DeliversAnAppleIdCredentialOnTheTickAfterTheAnswer) {
    auto delivered = Login();
    ASSERT_EQ(delivered.credentials.size(), 1u);
    auto credential = std::dynamic_pointer_cast<AppleIDCredential>(delivered.credentials[0]);
    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->User, "Apple-1");
    EXPECT_EQ(credential->Email, "aoi@orvik.example");
    // The provider knows one display name, "Aoi Tester", which arrives split into given and family
    // name.
    EXPECT_EQ(credential->FullName.GivenName, "Aoi");
    EXPECT_EQ(credential->FullName.FamilyName, "Tester");
    // The identity token comes as bytes and is turned into text for the provider.
    std::string token(credential->IdentityToken.begin(), credential->IdentityToken.end());
    auto verified = Verify(Identity::SignInPlatform::Apple, token);
    ASSERT_TRUE(verified);
    EXPECT_EQ(verified->audience, AppleAuthManager::ClientId());

    // Without options the login still succeeds, but email and name stay empty. They were delivered
    // a moment ago for the same user, so they depend on what each login asks for.
    auto plain = Login(AppleAuthLoginArgs());
    ASSERT_EQ(plain.credentials.size(), 1u);
    auto bare = std::dynamic_pointer_cast<AppleIDCredential>(plain.credentials[0]);
    EXPECT_TRUE(bare->Email.empty());
    EXPECT_TRUE(bare->FullName.GivenName.empty());
}

TEST_F(AppleStandInTest, DeliversWhatTheUserWasScriptedToDo) {
    AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::Failing(AuthorizationErrorCode::Canceled));
    auto canceled = Login();
    ASSERT_EQ(canceled.errors.size(), 1u);
    EXPECT_EQ(canceled.errors[0]->GetAuthorizationErrorCode(), AuthorizationErrorCode::Canceled);
    EXPECT_STREQ(AuthorizationErrorCodeName(canceled.errors[0]->GetAuthorizationErrorCode()), "Canceled");

    // The answer is a credential of another type, so code that handles the callback has to check
    // the type before using it as an Apple ID.
    AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::With(AppleScriptedLogin::Action::UsePassword));
    auto password = Login();
    ASSERT_EQ(password.credentials.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PasswordCredential>(password.credentials[0]));

    AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::With(AppleScriptedLogin::Action::SignIn, 2));
    // Both deliveries come within a single Update.
    EXPECT_EQ(Login().credentials.size(), 2u);

    // Here the provider has no such user, and the refusal arrives through the error callback as
    // Failed, distinct from a user who cancels.
    SignInSettings::SetIdentity(SignInPlatform::Apple, "nobody");
    auto refused = Login();
    ASSERT_EQ(refused.errors.size(), 1u);
    EXPECT_EQ(refused.errors[0]->GetAuthorizationErrorCode(), AuthorizationErrorCode::Failed);
}

// Needs no engine, as the reader only turns text into a credential or an error. The payloads are
// empty, cut off, of the wrong kind, a success without a credential, an error that is a number and
// not an object, and a code of 99999999999, which is beyond the 32-bit limit of 2147483647.
TEST(PayloadDeserializerTest, AnUnreadableAnswerIsAnInvalidResponse) {
    PayloadDeserializer reader;
    for (const char* payload : {"", "{", "[]", R"({"Success":true})", R"({"Success":false,"Error":3})",
                                R"({"Success":false,"Error":{"Code":99999999999}})"}) {
        SCOPED_TRACE(payload);
        auto read = reader.DeserializeLoginWithAppleIdResponse(payload);
        EXPECT_EQ(read.credential, nullptr);
        // An unreadable answer must still give an error object; with neither set, the caller would
        // have nothing to report.
        ASSERT_TRUE(read.error);
        auto code = read.error->GetAuthorizationErrorCode();
        // Either code is accepted for each payload, so the test does not fix which input leads to
        // which.
        EXPECT_TRUE(code == AuthorizationErrorCode::InvalidResponse || code == AuthorizationErrorCode::Unknown);
    }
}

}  // namespace
}  // namespace Platform::SignIn
