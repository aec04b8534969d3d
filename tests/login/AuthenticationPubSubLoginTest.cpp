#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "src/login/AuthenticationPubSubLogin.h"
#include "tests/login/LoginFixture.h"

namespace Orvik::Authentication::Testing {
namespace {

using AuthenticationPubSubLoginTest = LoginFixture;

TEST_F(AuthenticationPubSubLoginTest, TheChannelsFollowTheLiveLoginService) {
    AuthenticationPubSubLogin login;
    std::vector<AzureWebPubSub::SessionPtr> sessions;
    auto subscription = login.OnLoggedIn().Subscribe([&](const AzureWebPubSub::SessionPtr& s) { sessions.push_back(s); });
    EXPECT_FALSE(login.LoggedIn());
    EXPECT_FALSE(login.CurrentSession());

    ASSERT_TRUE(Await(auth->CreateAccount(kTitleId, true)));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0], auth->CurrentSession());
    EXPECT_TRUE(login.LoggedIn());
    EXPECT_EQ(login.CurrentSession(), auth->CurrentSession());
    subscription->Dispose();

    // A reboot's new service: a new subscription replays its session, not the old one's.
    Platform::Core::Object::Destroy(auth->gameObject());
    RunFrames(1);
    EXPECT_FALSE(login.LoggedIn());
    auth = NewAuthentication();
    ASSERT_TRUE(Await(auth->CreateAccount(kTitleId, true)));
    std::vector<AzureWebPubSub::SessionPtr> later;
    login.OnLoggedIn().Subscribe([&](const AzureWebPubSub::SessionPtr& s) { later.push_back(s); });
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0], auth->CurrentSession());
    EXPECT_NE(later[0], sessions[0]);
}

}  // namespace
}  // namespace Orvik::Authentication::Testing
