#include <gtest/gtest.h>

#include <ostream>

#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

enum class Presented { Nothing, Forged, OtherKind, Expired, Valid };

struct AuthCase {
    const char* name;
    bool entity;  // the cloud-function call (entity token) or a client call (session ticket)
    Presented presented;
    int status;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const AuthCase& c) { return out << c.name; }

class BackendAuthTest : public BackendFixture, public ::testing::WithParamInterface<AuthCase> {};

TEST_P(BackendAuthTest, EveryRequestChecksItsToken) {
    auto c = GetParam();
    options_.sessionTicketLifetime = std::chrono::minutes(10);
    options_.entityTokenLifetime = std::chrono::minutes(10);
    auto login = LoginWithCustomId("player");

    std::string token;
    switch (c.presented) {
        case Presented::Nothing: break;
        case Presented::Forged: token = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"; break;
        case Presented::OtherKind: token = c.entity ? login.sessionTicket : login.entityToken; break;
        case Presented::Expired:
            Advance(std::chrono::minutes(10));
            [[fallthrough]];
        case Presented::Valid: token = c.entity ? login.entityToken : login.sessionTicket; break;
    }
    std::vector<std::pair<std::string, std::string>> headers;
    if (!token.empty()) headers.emplace_back(c.entity ? "X-EntityToken" : "X-SessionTicket", token);

    auto answer = c.entity ? Call("ExecuteFunction", {{"FunctionName", "Heartbeat"}}, headers)
                           : Call("GetTitleData", json::object(), headers);

    EXPECT_EQ(answer.status, c.status) << answer.body.dump();
    if (c.error) {
        EXPECT_EQ(answer.ErrorName(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, BackendAuthTest,
    ::testing::Values(AuthCase{"TicketMissing", false, Presented::Nothing, 401, "NotAuthenticated"},
                      AuthCase{"TicketForged", false, Presented::Forged, 401, "SessionTicketInvalid"},
                      AuthCase{"EntityTokenAsTicket", false, Presented::OtherKind, 401, "SessionTicketInvalid"},
                      AuthCase{"TicketExpired", false, Presented::Expired, 401, "SessionTicketExpired"},
                      AuthCase{"TicketValid", false, Presented::Valid, 200, nullptr},
                      AuthCase{"EntityTokenMissing", true, Presented::Nothing, 401, "EntityTokenMissing"},
                      AuthCase{"EntityTokenForged", true, Presented::Forged, 401, "EntityTokenInvalid"},
                      AuthCase{"TicketAsEntityToken", true, Presented::OtherKind, 401, "EntityTokenInvalid"},
                      AuthCase{"EntityTokenExpired", true, Presented::Expired, 401, "EntityTokenExpired"},
                      AuthCase{"EntityTokenValid", true, Presented::Valid, 200, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

using BackendSessionCapTest = BackendFixture;

TEST_F(BackendSessionCapTest, TheEleventhLoginEndsTheOldestSessionOfThatAccountOnly) {
    auto bystander = LoginWithCustomId("bystander");
    std::vector<Login> logins;
    for (int i = 0; i < 11; ++i) {
        logins.push_back(LoginWithCustomId("player"));
        Advance(std::chrono::seconds(1));
    }
    auto heartbeat = [this](const Login& login) { return Function(login, "Heartbeat").status; };

    EXPECT_EQ(CallAs(logins[0], "GetUserData").ErrorName(), "SessionTicketInvalid");
    EXPECT_EQ(Function(logins[0], "Heartbeat").ErrorName(), "EntityTokenInvalid");
    for (const auto* kept : {&logins[1], &logins[10], &bystander}) {
        EXPECT_EQ(CallAs(*kept, "GetUserData").status, 200);
        EXPECT_EQ(heartbeat(*kept), 200);
    }
}

}  // namespace
}  // namespace Orvik::Services::Backend
