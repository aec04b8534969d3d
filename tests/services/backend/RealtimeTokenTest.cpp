#include <gtest/gtest.h>

#include <ostream>

#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

class RealtimeTokenTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        host = LoginWithCustomId("host");
        player = LoginWithCustomId("player");
        hostKey = Register("room-1", host);
    }

    std::string Register(const std::string& session, const Login& login) {
        std::string key;
        Service().RunServer([&](ServerApi& server) {
            key = server.RealtimeSessions().Register(session, login.playerId, "127.0.0.1:7777", server.NowMillis(), 60000).value();
        });
        return key;
    }
    std::string Token(const Login& login, const std::string& session, const std::string& role = "Client") {
        auto answer = CallAs(login, "GetRealtimeAuthenticationToken",
                             {{"RealtimeAppId", "app"}, {"SessionName", session}, {"Role", role}});
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return answer.Data().value("AuthenticationToken", "");
    }
    Answer Verify(const std::string& session, const std::string& key, const std::string& playerId,
                  const std::string& token) {
        return Call("VerifyRealtimeAuthenticationToken",
                    {{"SessionName", session}, {"HostKey", key}, {"PlayFabId", playerId}, {"AuthenticationToken", token}});
    }
    bool InSession(const std::string& session, const std::string& playerId) {
        bool in = false;
        Service().RunServer([&](ServerApi& server) { in = server.RealtimeSessions().HasPlayer(session, playerId, server.NowMillis()); });
        return in;
    }

    Login host, player;
    std::string hostKey;
};

TEST_F(RealtimeTokenTest, AHostVerifiesAPlayersTokenOnceAndThePlayerIsThenInTheSession) {
    auto answer = CallAs(player, "GetRealtimeAuthenticationToken", {{"SessionName", "room-1"}});
    ASSERT_EQ(answer.status, 200);
    auto token = answer.Data().at("AuthenticationToken").get<std::string>();
    EXPECT_EQ(answer.Data().at("TokenExpiration"), "2026-01-01T00:01:00.000Z");
    EXPECT_FALSE(InSession("room-1", player.playerId));

    auto verified = Verify("room-1", hostKey, player.playerId, token);
    ASSERT_EQ(verified.status, 200) << verified.body.dump();
    EXPECT_EQ(verified.Data().at("PlayFabId"), player.playerId);
    EXPECT_TRUE(InSession("room-1", player.playerId));
    EXPECT_TRUE(InSession("room-1", host.playerId));

    auto again = Verify("room-1", hostKey, player.playerId, token);
    EXPECT_EQ(again.status, 401);
    EXPECT_EQ(again.ErrorName(), "RealtimeTokenInvalid");
}

enum class Wrong { Nothing, Session, Player, SessionLapsed, HostKey, Forged, HostRole };

struct VerifyCase {
    const char* name;
    Wrong wrong;
    int status;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const VerifyCase& c) { return out << c.name; }

class RealtimeVerifyTest : public RealtimeTokenTest, public ::testing::WithParamInterface<VerifyCase> {};

// A refused check uses nothing up: the same token still lets its own player into its own session.
TEST_P(RealtimeVerifyTest, ATokenLetsOnlyItsPlayerIntoItsSessionWhileItLasts) {
    auto c = GetParam();
    auto other = LoginWithCustomId("other");
    auto otherKey = Register("room-2", other);
    auto token = Token(player, "room-1");
    auto hostToken = Token(player, "room-1", "Host");
    std::string session = "room-1", key = hostKey, claimed = player.playerId, presented = token;
    switch (c.wrong) {
        case Wrong::Nothing: break;
        case Wrong::Session: session = "room-2", key = otherKey; break;
        case Wrong::Player: claimed = other.playerId; break;
        case Wrong::SessionLapsed: Advance(std::chrono::seconds(61)); break;
        case Wrong::HostKey: key = otherKey; break;
        case Wrong::Forged: presented = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"; break;
        case Wrong::HostRole: presented = hostToken; break;
    }
    auto answer = Verify(session, key, claimed, presented);
    EXPECT_EQ(answer.status, c.status) << answer.body.dump();
    if (c.error) {
        EXPECT_EQ(answer.ErrorName(), c.error);
    }
    if (c.wrong != Wrong::Nothing && c.wrong != Wrong::SessionLapsed) {
        EXPECT_EQ(Verify("room-1", hostKey, player.playerId, token).status, 200);
    }
    EXPECT_EQ(InSession("room-1", other.playerId), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealtimeVerifyTest,
                         ::testing::Values(VerifyCase{"Valid", Wrong::Nothing, 200, nullptr},
                                           VerifyCase{"OtherSession", Wrong::Session, 401, "RealtimeTokenInvalid"},
                                           VerifyCase{"OtherPlayer", Wrong::Player, 401, "RealtimeTokenInvalid"},
                                           VerifyCase{"SessionLapsed", Wrong::SessionLapsed, 403, "RealtimeSessionNotHosted"},
                                           VerifyCase{"NotTheHost", Wrong::HostKey, 403, "RealtimeSessionNotHosted"},
                                           VerifyCase{"Forged", Wrong::Forged, 401, "RealtimeTokenInvalid"},
                                           VerifyCase{"HostToken", Wrong::HostRole, 401, "RealtimeTokenInvalid"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealtimeTokenTest, ATokenOutlivedByItsSessionIsRefused) {
    auto token = Token(player, "room-1");
    Advance(std::chrono::seconds(30));
    Service().RunServer([&](ServerApi& server) {
        EXPECT_TRUE(server.RealtimeSessions().Refresh("room-1", hostKey, server.NowMillis(), 60000));
    });
    Advance(std::chrono::seconds(31));
    auto answer = Verify("room-1", hostKey, player.playerId, token);
    EXPECT_EQ(answer.ErrorName(), "RealtimeTokenInvalid");
}

TEST_F(RealtimeTokenTest, AskingForATokenNeedsALoginAndASessionName) {
    EXPECT_EQ(Call("GetRealtimeAuthenticationToken", {{"SessionName", "room-1"}}).ErrorName(), "NotAuthenticated");
    EXPECT_EQ(CallAs(player, "GetRealtimeAuthenticationToken", json::object()).ErrorName(), "InvalidParams");
    EXPECT_EQ(CallAs(player, "GetRealtimeAuthenticationToken", {{"SessionName", std::string(300, 'x')}}).ErrorName(),
              "InvalidParams");
    EXPECT_EQ(CallAs(player, "GetRealtimeAuthenticationToken", {{"SessionName", "room-1"}, {"Role", "Admin"}}).ErrorName(),
              "InvalidParams");
}

TEST_F(RealtimeTokenTest, APlayerHoldsABoundedNumberOfLiveTokens) {
    auto first = Token(player, "room-1");
    for (int i = 0; i < 16; ++i) Token(player, "room-1");
    EXPECT_EQ(Verify("room-1", hostKey, player.playerId, first).ErrorName(), "RealtimeTokenInvalid");
}

}  // namespace
}  // namespace Orvik::Services::Backend
