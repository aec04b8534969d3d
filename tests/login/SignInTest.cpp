/*
 * Drives the login service through Apple, Google and Facebook sign-ins against the in-process
 * backend, and checks three things: the answer the caller gets, the requests that reached the
 * transport, and the lines that reached the log. Tests that hold for every platform loop over one
 * table of callables, so a platform is described once and the differences stand in the assertions.
 * Sign-in outcomes are scripted before the call that meets them. Where counts matter within a
 * loop, the log and the recorded requests are cleared first, since both pile up for the whole
 * test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Application.h"
#include "platform/signin/AppleAuthManager.h"
#include "platform/signin/FacebookSdk.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/signin/SignInSettings.h"
#include "platform/signin/inprocess/IdentityProviderTransport.h"
#include "src/device/DeviceSystemInfo.h"
#include "src/login/AuthenticationException.h"
#include "src/login/CredentialRepository.h"
#include "src/login/GoogleAuth.h"
#include "tests/login/LoginFixture.h"

namespace Orvik::Authentication::Testing {
namespace {

using Platform::Core::LogType;
using namespace Platform::SignIn;

// One platform's link, login and unlink on the service, and what the backend calls them.
struct PlatformCase {
    const char* name;
    std::function<Platform::Async::Task<bool>(Authentication&)> link;
    std::function<Platform::Async::Task<std::shared_ptr<BackendSession>>(Authentication&)> login;
    // The answer runs opposite to link: true means the backend refused, false means the link was
    // removed.
    std::function<Platform::Async::Task<bool>(Authentication&)> unlink;
    // The operation name the recording transport is asked for; Google's is LoginWithGoogleAccount,
    // which does not follow the pattern of the other two.
    const char* loginOperation;
    // Reads the account info of a session, which shows a new link only after RefreshAccountInfo().
    std::function<bool(const Platform::Backend::UserAccountInfo&)> linked;
};

// The title's Google web client: the backend takes only codes issued to it.
const char* const kWebClient = "orvik-local-web-client";

// The order matters: the test of sign-ins that give nothing picks Apple as entry 0 and Facebook as
// entry 2. The logins spell out "ORVIK", the value of kTitleId, because that constant is a
// protected member of the fixture and out of reach here.
const PlatformCase kPlatforms[] = {
    {"Apple", [](Authentication& a) { return a.LinkWithApple(); }, [](Authentication& a) { return a.LoginWithApple("ORVIK"); },
     [](Authentication& a) { return a.UnlinkWithApple(); }, "LoginWithApple",
     [](const auto& info) { return info.AppleAccountInfo.has_value(); }},
    {"Google", [](Authentication& a) { return a.LinkWithGoogle(kWebClient); },
     [](Authentication& a) { return a.LoginWithGoogle("ORVIK", kWebClient); },
     [](Authentication& a) { return a.UnlinkWithGoogle(); }, "LoginWithGoogleAccount",
     [](const auto& info) { return info.GoogleInfo.has_value(); }},
    {"Facebook", [](Authentication& a) { return a.LinkWithFacebook(); },
     [](Authentication& a) { return a.LoginWithFacebook("ORVIK"); }, [](Authentication& a) { return a.UnlinkWithFacebook(); },
     "LoginWithFacebook", [](const auto& info) { return info.FacebookInfo.has_value(); }},
};

class SignInTest : public LoginFixture {
protected:
    // Creates an account on the current device and leaves the service logged in to it. The check
    // is an EXPECT because ASSERT macros need a function returning void; a failed creation is
    // recorded and the null credential still goes back to the caller.
    std::shared_ptr<BackendCredential> NewPlayer() {
        auto credential = Await(auth->CreateAccount(kTitleId, false));
        EXPECT_TRUE(credential);
        return credential;
    }
    // Nothing the sign-in platforms handed over may reach the log.
    void ExpectNoTokenLogged() {
        // The Facebook token is searched for by its exact text, and just when there is a current
        // one; the check for encoded headers below runs on each line regardless.
        auto facebook = FacebookSdk::CurrentAccessToken();
        for (const auto& line : log->Messages()) {
            if (facebook) {
                EXPECT_EQ(line.find(facebook->TokenString), std::string::npos) << line;
            }
            // In Base64 an opening brace, a quote and a letter start with these characters: {"a
            // becomes eyJh.
            EXPECT_EQ(line.find("eyJ"), std::string::npos) << line;  // the tokens' header
        }
    }
};

TEST_F(SignInTest, ALinkedIdentityRestoresTheAccountAndOnlyTheTakeOverLinksThisDevice) {
    for (const auto& platform : kPlatforms) {
        SCOPED_TRACE(platform.name);
        // Each round starts on a device without an account, so the player made next is a new one
        // and not that of the previous platform.
        FreshDevice();
        auto original = NewPlayer();
        ASSERT_TRUE(Await(platform.link(*auth)));
        EXPECT_FALSE(platform.linked(auth->CurrentSession()->AccountInfo()));  // not reloaded
        Await(auth->RefreshAccountInfo());
        EXPECT_TRUE(platform.linked(auth->CurrentSession()->AccountInfo()));

        FreshDevice();
        // Drops the requests of the first device, so the checks below see just those of the
        // restore.
        transport->sent.clear();
        auto restored = Await(platform.login(*auth));
        ASSERT_TRUE(restored);
        // The same backend id as the first device's player shows that the identity led to the
        // existing account and not to a new one.
        EXPECT_EQ(restored->BackendId(), original->PlayFabId);
        EXPECT_EQ(auth->CurrentSession(), restored);
        EXPECT_TRUE(Published().empty());  // the sign-in login's session is not published
        EXPECT_EQ(Sent("LinkAndroidDeviceId"), 0u);  // this device is not the account's yet
        // With this flag false an identity nobody linked is refused instead of being given an
        // empty account.
        EXPECT_EQ(transport->Bodies(platform.loginOperation).back()["CreateAccount"], false);
        auto held = Await(Authentication::GetAccountInfo(original->PlayFabId));
        ASSERT_TRUE(held.AndroidDeviceInfo);
        // The account still holds the first device's id, as the restore by itself changes no
        // device link.
        EXPECT_NE(held.AndroidDeviceInfo->AndroidDeviceId, DeviceSystemInfo::DeviceUniqueIdentifier());

        // The take-over: this device's id linked to the restored account, logged in with, published.
        auto taken = Await(auth->LinkNewCredential(kTitleId));
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->PlayFabId, original->PlayFabId);
        EXPECT_TRUE(std::dynamic_pointer_cast<BackendAndroidDeviceIdCredential>(taken));
        EXPECT_EQ(taken->Key, DeviceSystemInfo::DeviceUniqueIdentifier());
        EXPECT_EQ(taken->TitleId, kTitleId);
        // FreshDevice() emptied the list and the restore added nothing, so the one session here
        // comes from the take-over.
        ASSERT_EQ(Published().size(), 1u);
        EXPECT_EQ(Published()[0], auth->CurrentSession());
        EXPECT_EQ(Published()[0]->AccountInfo().AndroidDeviceInfo->AndroidDeviceId, taken->Key);

        // The transferred credential is this device's from now on: the next start logs in with it.
        CredentialRepository().Set(kTitleId, taken);
        // A restart, not a new install: unlike FreshDevice() this keeps the data folder, so the
        // credential set above can be read back by a newly constructed repository.
        Platform::Core::Object::Destroy(auth->gameObject());
        RunFrames(1);
        auth = NewAuthentication();
        Await(Authentication::Login(CredentialRepository().Get(kTitleId)));
        EXPECT_EQ(auth->CurrentSession()->BackendId(), original->PlayFabId);
    }
    // The log is not cleared between rounds in this test, so one call covers the messages of all
    // three platforms.
    ExpectNoTokenLogged();
}

TEST_F(SignInTest, ARestoreLeftUndecidedCanBeForgotten) {
    NewPlayer();
    // The link is made on the first device, so that the login on the second one has an account to
    // restore.
    ASSERT_TRUE(Await(auth->LinkWithFacebook()));
    FreshDevice();
    ASSERT_TRUE(Await(auth->LoginWithFacebook(kTitleId)));
    // Logging out without LinkNewCredential() drops the restored session on both levels, the
    // service's and the backend client's.
    auth->Logout();
    EXPECT_FALSE(auth->LoggedIn());
    EXPECT_FALSE(Platform::Backend::BackendClientAPI::IsClientLoggedIn());
    EXPECT_TRUE(Published().empty());
}

TEST_F(SignInTest, UnlinksAnswerWhetherTheBackendRefused) {
    NewPlayer();
    for (const auto& platform : kPlatforms) {
        SCOPED_TRACE(platform.name);
        EXPECT_TRUE(Await(platform.unlink(*auth)));  // nothing linked: refused
        // The link gives the second unlink something to remove, which turns its answer from true
        // to false.
        ASSERT_TRUE(Await(platform.link(*auth)));
        EXPECT_FALSE(Await(platform.unlink(*auth)));
    }
    // Creating the account linked this device's Android id, so the first unlink succeeds and the
    // second finds nothing left. No iOS id was ever linked, so that unlink is refused at once.
    EXPECT_FALSE(Await(auth->UnlinkAndroidDeviceInfo()));
    EXPECT_TRUE(Await(auth->UnlinkAndroidDeviceInfo()));
    EXPECT_TRUE(Await(auth->UnlinkIosDeviceInfo()));
    // The request carries no members at all: the device to unlink is not named in it.
    EXPECT_TRUE(transport->Bodies("UnlinkAndroidDeviceId").at(0).empty());
}

TEST_F(SignInTest, ASignInThatGivesNothingAnswersNegativelyWithoutTheBackend) {
    struct Case {
        const char* name;
        // Run again before each pass, because a script applies to the next login and both the link
        // and the login pass need one.
        std::function<void()> script;
        const PlatformCase& platform;
        // Each of these texts must appear in the log; other lines may appear too.
        std::vector<const char*> logged;
    };
    const Case cases[] = {
        {"Facebook cancelled", [] { FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::Cancel)); },
         kPlatforms[2], {"Facebook Auth Cancelled"}},
        {"Facebook failed", [] { FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::Failing("Login denied", R"({"access_token":"EAAsecret"})")); },
         kPlatforms[2], {"Facebook Auth Failed: Login denied"}},
        {"Apple error", [] { AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::Failing(AuthorizationErrorCode::Canceled)); },
         kPlatforms[0], {"AuthorizationErrorCode: Canceled", "Failed"}},
        {"Apple password", [] { AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::With(AppleScriptedLogin::Action::UsePassword)); },
         kPlatforms[0], {"Failed"}},
    };
    NewPlayer();
    for (const auto& c : cases) {
        // The same outcome is met in two ways: a link answers false, a login answers null.
        for (bool linking : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (linking ? " link" : " login"));
            c.script();
            log->Clear();
            transport->sent.clear();
            if (linking) {
                EXPECT_FALSE(Await(c.platform.link(*auth)));
            } else {
                EXPECT_EQ(Await(c.platform.login(*auth)), nullptr);
            }
            for (const char* line : c.logged) EXPECT_TRUE(log->Contains(line)) << line;
            // The raw result of a failed Facebook login may hold tokens: it stays out of the log.
            EXPECT_FALSE(log->Contains("EAAsecret"));
            // No message may span lines.
            EXPECT_FALSE(log->Contains("\n"));
            // A sign-in without a usable identity ends before any request is made, not just before
            // the link or login itself.
            EXPECT_TRUE(transport->sent.empty());
        }
    }
}

TEST_F(SignInTest, AFacebookLoginWithoutAResultCountsAsComplete) {
    NewPlayer();
    FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::LogInWithoutResult));
    EXPECT_TRUE(Await(auth->LinkWithFacebook()));
    EXPECT_TRUE(log->Contains("Facebook Auth Complete!"));
    // A missing result is not taken for a failure: the link goes on and sends its request once.
    EXPECT_EQ(Sent("LinkFacebookAccount"), 1u);
}

TEST_F(SignInTest, AGoogleSignInErrorEndsTheOperationWithGooglesErrorAndStatus) {
    NewPlayer();
    for (bool linking : {true, false}) {
        SCOPED_TRACE(linking ? "link" : "login");
        // Google differs from the other platforms here: a failed sign-in ends the task with an
        // exception instead of false or null.
        GoogleSignIn::ScriptNextSignIn({GoogleScriptedSignIn::Action::Fail, GoogleSignInStatusCode::Canceled, "The user canceled"});
        log->Clear();
        auto failure = linking ? Failure(auth->LinkWithGoogle(kWebClient)) : Failure(auth->LoginWithGoogle(kTitleId, kWebClient));
        try {
            // Rethrowing lets the typed catch reach the status as well as the message; an
            // exception of another type would leave the test body and fail the test.
            std::rethrow_exception(failure);
        } catch (const GoogleSignInException& e) {
            EXPECT_EQ(e.Status(), GoogleSignInStatusCode::Canceled);
            EXPECT_STREQ(e.what(), "The user canceled");
        }
        EXPECT_TRUE(log->Contains(LogType::Error, "Exception: The user canceled"));
    }
    // The requests are not cleared between the passes, so this total covers the link and the login
    // together.
    EXPECT_EQ(Sent("LinkGoogleAccount") + Sent("LoginWithGoogleAccount"), 0u);
}

TEST_F(SignInTest, BackendRefusalsAnswerNegativelyAndAreLoggedExceptForTheGoogleLogin) {
    // Nobody linked these identities: every login is refused.
    for (const auto& platform : kPlatforms) {
        SCOPED_TRACE(platform.name);
        log->Clear();
        EXPECT_EQ(Await(platform.login(*auth)), nullptr);
        EXPECT_EQ(Sent(platform.loginOperation), 1u);
        // The expected value depends on the platform: the refusal must be logged as an error for
        // Apple and Facebook and must be absent for Google.
        EXPECT_EQ(log->Contains(LogType::Error, "No account is linked to this id"), std::string(platform.name) != "Google");
        transport->sent.clear();
    }
    EXPECT_FALSE(auth->LoggedIn());
}

TEST_F(SignInTest, ATokenFromAProviderTheBackendDoesNotKnowIsRefused) {
    NewPlayer();
    Orvik::Services::Identity::IdentityProviderOptions options;
    // The ids are those of the fixture's provider, so the tokens name identities the backend could
    // know and differ in who signed them.
    options.identities[Orvik::Services::Identity::SignInPlatform::Facebook] = {{"Facebook-1", "Impostor", ""}};
    options.identities[Orvik::Services::Identity::SignInPlatform::Apple] = {{"Apple-1", "Impostor", ""}};
    Orvik::Services::Identity::IdentityProvider impostor(options);
    SignInSettings::SetTransport(std::make_shared<IdentityProviderTransport>(impostor));
    log->Clear();
    EXPECT_FALSE(Await(auth->LinkWithFacebook()));
    EXPECT_FALSE(Await(auth->LinkWithApple()));
    // One line for each of the two refused links.
    EXPECT_EQ(log->Count("signature does not match"), 2);
    FreshDevice();
    // FreshDevice() put the fixture's provider back through ResetSignIn(), so the other one has to
    // be set again before the login.
    SignInSettings::SetTransport(std::make_shared<IdentityProviderTransport>(impostor));
    EXPECT_EQ(Await(auth->LoginWithFacebook(kTitleId)), nullptr);
    EXPECT_FALSE(auth->LoggedIn());
    engine->RunFrames(1);
}

TEST_F(SignInTest, LinksNeedASessionAndAppleNeedsItsPlatform) {
    EXPECT_EQ(MessageOf(Failure(auth->LinkWithFacebook())), "You are not logged in");
    EXPECT_FALSE(FacebookSdk::IsInitialized());  // no Facebook login was started
    // Switched off while nobody is logged in, so a link has two reasons to fail and the message
    // tells which check comes first.
    AppleAuthManager::SetPlatformSupported(false);
    EXPECT_EQ(MessageOf(Failure(auth->LinkWithApple())), "You are not logged in");  // the session first
    // A login needs no session, so here the platform check is the one that answers.
    EXPECT_EQ(MessageOf(Failure(auth->LoginWithApple(kTitleId))), "Not supported platform");
    NewPlayer();
    // With a session in place the link gets past the first check and fails on the second.
    EXPECT_EQ(MessageOf(Failure(auth->LinkWithApple())), "Not supported platform");
    EXPECT_TRUE(log->Contains("Sign in with Apple supported: false"));
    // Google checks nothing first: the link fails once it needs the session.
    FreshDevice();
    EXPECT_EQ(MessageOf(Failure(auth->LinkWithGoogle(kWebClient))), "You are not logged in");
    EXPECT_EQ(MessageOf(Failure(auth->UnlinkWithGoogle())), "You are not logged in");
}

TEST_F(SignInTest, GoogleIsConfiguredOnceFromTheFirstWebClientId) {
    NewPlayer();
    ASSERT_TRUE(Await(auth->LinkWithGoogle(kWebClient)));
    // The configuration made by the link above stays: a later call with another id signs out but
    // does not replace it.
    auth->LogoutWithGoogle("another-web-client");
    ASSERT_TRUE(GoogleSignIn::Configuration());
    EXPECT_EQ(GoogleSignIn::Configuration()->WebClientId, kWebClient);
    // The code is what the backend login takes, so it is requested and the id token is not.
    EXPECT_TRUE(GoogleSignIn::Configuration()->RequestAuthCode);
    EXPECT_FALSE(GoogleSignIn::Configuration()->RequestIdToken);
    EXPECT_TRUE(GoogleAuth::Configured());
    EXPECT_EQ(GoogleSignIn::DefaultInstance().CurrentUser(), nullptr);  // signed out
}

TEST_F(SignInTest, OnlyTheFirstAnswerOfASignInPlatformCounts) {
    NewPlayer();
    // Both platforms are scripted to answer more than once for a single login.
    AppleAuthManager::ScriptNextLogin(AppleScriptedLogin::With(AppleScriptedLogin::Action::SignIn, 3));
    FacebookSdk::ScriptNextLogin(FacebookScriptedLogin::With(FacebookScriptedLogin::Action::LogIn, 3));
    EXPECT_TRUE(Await(auth->LinkWithApple()));
    EXPECT_TRUE(Await(auth->LinkWithFacebook()));
    // Gives late answers the frames to arrive; counting straight after the links could miss a
    // second request.
    RunFrames(5);
    EXPECT_EQ(Sent("LinkApple"), 1u);
    EXPECT_EQ(Sent("LinkFacebookAccount"), 1u);
    EXPECT_EQ(log->Count("Facebook Auth Complete!"), 1);
}

TEST_F(SignInTest, AServiceDestroyedDuringASignInIsLeftAlone) {
    NewPlayer();
    // The Facebook SDK initialises and logs in over several frames; the service is gone by then.
    auto facebook = auth->LoginWithFacebook(kTitleId);
    // Destroyed right after the login starts, before any further frame has run.
    Platform::Core::Object::Destroy(auth->gameObject());
    ASSERT_TRUE(RunUntil([&] { return facebook.IsCompleted(); }));
    // A cancelled task also counts as completed, so the wait above ends and this line tells the
    // two apart.
    EXPECT_TRUE(facebook.IsCanceled());
    EXPECT_EQ(Sent("LoginWithFacebook"), 0u);
}

}  // namespace
}  // namespace Orvik::Authentication::Testing
