#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Application.h"

#include "platform/backend/BackendSettings.h"
#include "platform/core/GameObject.h"
#include "services/backend/ServerApi.h"
#include "src/login/AuthenticationException.h"
#include "src/login/CredentialRepository.h"
#include "tests/login/LoginFixture.h"

namespace Orvik::Authentication::Testing {
namespace {

using Platform::Core::LogType;

using AuthenticationTest = LoginFixture;

TEST_F(AuthenticationTest, ACreatedAndStoredAccountLogsInAgainAsTheSamePlayer) {
    for (bool useCustomId : {true, false}) {
        SCOPED_TRACE(useCustomId ? "custom id" : "device id");
        auto credential = Await(auth->CreateAccount(kTitleId, useCustomId));
        ASSERT_TRUE(credential);
        EXPECT_EQ(credential->Type, useCustomId ? "CustomId" : "AndroidDeviceId");
        ASSERT_TRUE(auth->CurrentSession());
        EXPECT_EQ(credential->PlayFabId, auth->CurrentSession()->BackendId());
        EXPECT_TRUE(auth->CurrentSession()->NewlyCreated());
        CredentialRepository().Set(kTitleId, credential);
        std::string player = credential->PlayFabId;

        // The next start of the application.
        Platform::Core::Object::Destroy(auth->gameObject());
        RunFrames(1);
        auth = NewAuthentication();
        EXPECT_FALSE(auth->LoggedIn());
        Await(Authentication::Login(CredentialRepository().Get(kTitleId)));
        ASSERT_TRUE(auth->LoggedIn());
        EXPECT_EQ(auth->CurrentSession()->BackendId(), player);
        EXPECT_FALSE(auth->CurrentSession()->NewlyCreated());
        EXPECT_EQ(Published().size(), 1u);
        EXPECT_EQ(transport->Bodies(useCustomId ? "LoginWithCustomId" : "LoginWithAndroidDeviceId").back()["CreateAccount"],
                  false);
    }
}

TEST_F(AuthenticationTest, ALateSubscriberGetsTheLatestSessionOnly) {
    auto first = Await(auth->CreateAccount(kTitleId, true));
    auto second = Await(auth->CreateAccount(kTitleId, true));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(Published().size(), 2u);
    EXPECT_EQ(Published()[0]->BackendId(), first->PlayFabId);

    std::vector<std::shared_ptr<BackendSession>> late;
    auto subscription = auth->OnLoggedIn().Subscribe([&](const std::shared_ptr<BackendSession>& s) { late.push_back(s); });
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0], auth->CurrentSession());
    EXPECT_EQ(late[0]->BackendId(), second->PlayFabId);
    subscription->Dispose();
}

TEST_F(AuthenticationTest, ARefusedLoginFailsWithTheReportAndKeepsTheSession) {
    ASSERT_TRUE(Await(auth->CreateAccount(kTitleId, false)));
    auto session = auth->CurrentSession();
    auto unknown = std::make_shared<BackendCustomIdCredential>(kTitleId, "nobody-has-this");
    auto failure = Failure(Authentication::Login(unknown));
    try {
        std::rethrow_exception(failure);
    } catch (const AuthenticationException& e) {
        EXPECT_NE(std::string(e.what()).find("LoginWithCustomId failed: HTTP 404 AccountNotFound"), std::string::npos);
    }
    EXPECT_EQ(auth->CurrentSession(), session);
    EXPECT_EQ(Published().size(), 1u);

    EXPECT_EQ(MessageOf(Failure(Authentication::Login(std::make_shared<BackendCredential>(kTitleId, "CustomId", "k")))),
              "Invalid credential given");
    EXPECT_EQ(auth->CurrentSession(), session);
}

TEST_F(AuthenticationTest, ARefusedAccountCreationAnswersNoneAndLogsTheErrorOnce) {
    Platform::Backend::BackendSettings::SetTitleId("NOT-OUR-TITLE");  // the custom id login names the SDK's title
    log->Clear();
    EXPECT_EQ(Await(auth->CreateAccount(kTitleId, true)), nullptr);
    EXPECT_FALSE(auth->LoggedIn());
    EXPECT_TRUE(Published().empty());
    ASSERT_EQ(log->Count("InvalidTitleId"), 1);
    EXPECT_TRUE(log->Contains(LogType::Log, "LoginWithCustomId failed: HTTP 400 InvalidTitleId"));
}

TEST_F(AuthenticationTest, NoAccountIsMadeWhenItsCredentialCouldNotBeKept) {
    // A data folder under a plain file cannot be written, whoever runs the test.
    Orvik::Testing::TempDir blocked;
    const std::string file = blocked.path() + "/not-a-folder";
    std::ofstream(file) << "x";
    Platform::Core::Application::SetPersistentDataPath(file + "/data");
    ASSERT_FALSE(CredentialRepository::CanStore());
    log->Clear();
    for (bool useCustomId : {true, false}) {
        EXPECT_EQ(Await(auth->CreateAccount(kTitleId, useCustomId)), nullptr);
        EXPECT_EQ(Sent("LoginWithCustomId") + Sent("LoginWithAndroidDeviceId"), 0u) << "the backend made no account";
    }
    EXPECT_FALSE(auth->LoggedIn());
    EXPECT_EQ(log->Count("[Authentication] The secure store cannot be written (data folder " + file + "/data)"), 2);
}

TEST_F(AuthenticationTest, RefreshingReplacesTheAccountInfoOfTheSameSession) {
    ASSERT_TRUE(Await(auth->CreateAccount(kTitleId, false)));
    auto session = auth->CurrentSession();
    EXPECT_EQ(session->UserName(), "");
    service->RunServer([&](Orvik::Services::Backend::ServerApi& server) {
        server.SetDisplayName(session->BackendId(), "Aoi");
    });
    Await(auth->RefreshAccountInfo());
    EXPECT_EQ(auth->CurrentSession(), session);
    EXPECT_EQ(session->UserName(), "Aoi");
    EXPECT_EQ(session->AccountInfo().PlayFabId, session->BackendId());
    EXPECT_EQ(Published().size(), 1u);  // not published again
}

TEST_F(AuthenticationTest, WithoutAServiceOrASessionNothingIsSent) {
    EXPECT_EQ(MessageOf(Failure(auth->RefreshAccountInfo())), "You are not logged in");
    Platform::Core::Object::Destroy(auth->gameObject());
    RunFrames(1);
    ASSERT_EQ(Authentication::Instance(), nullptr);
    auto credential = std::make_shared<BackendCustomIdCredential>(kTitleId, "c");
    try {
        (void)Authentication::Login(credential);
        ADD_FAILURE() << "no synchronous failure";
    } catch (const AuthenticationException& e) {
        EXPECT_STREQ(e.what(), "Authentication is not instantiated.");
    }
    // Through the interface too: it works on the live instance, not on the object.
    auto detached = std::make_shared<Authentication>();
    EXPECT_THROW((void)static_cast<IAuthentication&>(*detached).RefreshAccountInfo(), AuthenticationException);
    EXPECT_TRUE(transport->sent.empty());
}

TEST_F(AuthenticationTest, ASecondServiceObjectIsRefused) {
    auto* second = Platform::Core::GameObject::Create("Second")->AddComponent<Authentication>();
    Platform::Core::Ref<Platform::Core::GameObject> secondObject(second->gameObject());
    EXPECT_TRUE(log->Contains(LogType::Warning, "Authentication is already instantiated."));
    RunFrames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Authentication::Instance(), auth);
}

TEST_F(AuthenticationTest, AccountInfoOfAnotherPlayerComesFromTheBackend) {
    auto other = Await(auth->CreateAccount(kTitleId, true));
    ASSERT_TRUE(Await(auth->CreateAccount(kTitleId, true)));
    auto info = Await(Authentication::GetAccountInfo(other->PlayFabId));
    EXPECT_EQ(info.PlayFabId, other->PlayFabId);
    EXPECT_FALSE(info.CustomIdInfo);  // another player's identities are not shown
    EXPECT_THROW(std::rethrow_exception(Failure(Authentication::GetAccountInfo("0000000000000000"))), AuthenticationException);
}

}  // namespace
}  // namespace Orvik::Authentication::Testing
