#include <gtest/gtest.h>

#include "services/push/PushService.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

constexpr const char* kRegistration = "AndroidDevicePushNotificationRegistration";

class PushRegistrationTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        push = std::make_shared<Push::PushService>(Push::PushServiceOptions{});
        options_.pushRegistry = push;
    }

    std::string TokenOf(const Login& login) { return push->IssueToken(login.playerId).value(); }

    std::shared_ptr<Push::PushService> push;
};

TEST_F(PushRegistrationTest, TheIssuedTokenBecomesThePlayersAndTheConfirmationGoesToIt) {
    auto login = LoginWithCustomId("push-player");
    auto token = TokenOf(login);
    auto answer = CallAs(login, kRegistration,
                         {{"DeviceToken", token}, {"SendPushNotificationConfirmation", true}, {"ConfirmationMessage", "Registered"}});
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(push->RegisteredToken(login.playerId), token);
    EXPECT_EQ(push->Queued(token), 1u);

    auto quiet = TokenOf(login);
    ASSERT_EQ(CallAs(login, kRegistration, {{"DeviceToken", quiet}}).status, 200);
    EXPECT_EQ(push->RegisteredToken(login.playerId), quiet) << "a later registration replaces the player's token";
    EXPECT_EQ(push->Queued(quiet), 0u) << "no confirmation unless asked for";
}

TEST_F(PushRegistrationTest, RefusalsNameTheirCause) {
    auto login = LoginWithCustomId("push-player");
    auto other = LoginWithCustomId("other-player");
    auto othersToken = TokenOf(other);
    ASSERT_EQ(CallAs(other, kRegistration, {{"DeviceToken", othersToken}}).status, 200);
    struct Case {
        const char* name;
        json body;
        const char* error;
    };
    std::vector<Case> cases{
        {"no token", json::object(), "InvalidParams"},
        {"a token the push service never issued", {{"DeviceToken", "made-up"}}, "InvalidPushNotificationToken"},
        {"a token too long", {{"DeviceToken", std::string(129, 'a')}}, "InvalidParams"},
        {"a confirmation too long", {{"DeviceToken", TokenOf(login)}, {"ConfirmationMessage", std::string(1025, 'm')}},
         "InvalidParams"},
        // The device of another player, registered or not, never becomes this player's.
        {"another player's token", {{"DeviceToken", othersToken}}, "InvalidPushNotificationToken"},
    };
    for (const auto& c : cases) EXPECT_EQ(CallAs(login, kRegistration, c.body).ErrorName(), c.error) << c.name;
    EXPECT_FALSE(push->RegisteredToken(login.playerId));
    EXPECT_EQ(push->RegisteredToken(other.playerId), othersToken);
    EXPECT_EQ(Call(kRegistration, {{"DeviceToken", TokenOf(login)}}).ErrorName(), "NotAuthenticated");
}

TEST_F(PushRegistrationTest, WithoutAPushServiceRegistrationsAreUnavailable) {
    options_.pushRegistry.reset();
    auto login = LoginWithCustomId("push-player");
    auto answer = CallAs(login, kRegistration, {{"DeviceToken", TokenOf(login)}});
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.ErrorName(), "PushNotificationsUnavailable");
}

}  // namespace
}  // namespace Orvik::Services::Backend
