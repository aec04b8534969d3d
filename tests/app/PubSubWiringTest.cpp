/*
 * Boots the application and checks how its pub/sub channels are wired: one live controller of each
 * channel type, and a login adapter that follows whichever login service is live. The adapter is
 * built before any service exists, so the second test takes it from that empty state through two
 * account logins.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "src/app/AuthenticationPubSubLogin.h"
#include "src/login/Authentication.h"
#include "src/pubsub/LobbyChatPubSubController.h"
#include "src/pubsub/NotificationPubSubController.h"
#include "tests/app/AppFixture.h"

namespace Orvik::Testing {
namespace {

using PubSubWiringTest = AppFixture;

TEST_F(PubSubWiringTest, TheApplicationContextHoldsOneOfEachChannel) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Live<AzureWebPubSub::NotificationPubSubController>().size(), 1u);
    EXPECT_EQ(Live<AzureWebPubSub::LobbyChatPubSubController>().size(), 1u);
}

TEST_F(PubSubWiringTest, TheChannelsLoginFollowsTheLiveLoginService) {
    AuthenticationPubSubLogin login;
    std::vector<AzureWebPubSub::SessionPtr> sessions;
    auto subscription = login.OnLoggedIn().Subscribe([&](const AzureWebPubSub::SessionPtr& s) { sessions.push_back(s); });
    EXPECT_FALSE(login.LoggedIn());
    EXPECT_FALSE(login.CurrentSession());
    EXPECT_TRUE(sessions.empty()) << "no service yet: nothing";

    ASSERT_TRUE(Boot());  // the application context holds the login service
    auto* auth = Authentication::Authentication::Instance();
    ASSERT_TRUE(auth);
    ASSERT_TRUE(Await(auth->CreateAccount("ORVIK", true)));
    std::vector<AzureWebPubSub::SessionPtr> later;
    // A subscriber that arrives while a session is current receives it at once, so later holds one
    // entry before the second login adds another.
    auto live = login.OnLoggedIn().Subscribe([&](const AzureWebPubSub::SessionPtr& s) { later.push_back(s); });
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0], auth->CurrentSession());
    EXPECT_TRUE(login.LoggedIn());
    EXPECT_EQ(login.CurrentSession(), auth->CurrentSession());
    ASSERT_TRUE(Await(auth->CreateAccount("ORVIK", true)));
    EXPECT_EQ(later.size(), 2u) << "each new login";
    // The callbacks write to vectors of this scope, so both subscriptions end before those go.
    live->Dispose();
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
