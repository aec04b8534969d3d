#include <gtest/gtest.h>

#include <ostream>

#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

using BackendDataTest = BackendFixture;

TEST_F(BackendDataTest, TitleDataComesFromTheSeed) {
    auto login = LoginWithCustomId("p");
    auto all = CallAs(login, "GetTitleData");
    auto some = CallAs(login, "GetTitleData", {{"Keys", {"CDNBaseURL", "NoSuchKey"}}});

    ASSERT_EQ(all.status, 200);
    EXPECT_EQ(all.Data()["Data"]["CDNBaseURL"], "http://127.0.0.1:8081/");
    // Structured seed values arrive as JSON text.
    EXPECT_EQ(json::parse(all.Data()["Data"]["StoreIds"].get<std::string>())[0]["StoreId"], "GoldStore");
    EXPECT_EQ(some.Data()["Data"], json({{"CDNBaseURL", "http://127.0.0.1:8081/"}}));
}

TEST_F(BackendDataTest, UserDataIsWrittenAndReadBackWithItsPermission) {
    auto login = LoginWithCustomId("p");
    auto write = CallAs(login, "UpdateUserData", {{"Data", {{"TutorialProgression", R"({"Step":3})"}}}, {"Permission", "Public"}});
    auto privateWrite = CallAs(login, "UpdateUserData", {{"Data", {{"UserAgreement", "{}"}}}});
    auto read = CallAs(login, "GetUserData", {{"Keys", {"TutorialProgression", "UserAgreement", "ReviewStatus"}}});

    EXPECT_EQ(write.status, 200) << write.body.dump();
    EXPECT_EQ(privateWrite.status, 200);
    const auto& data = read.Data()["Data"];
    EXPECT_EQ(data["TutorialProgression"]["Value"], R"({"Step":3})");
    EXPECT_EQ(data["TutorialProgression"]["Permission"], "Public");
    EXPECT_EQ(data["TutorialProgression"]["LastUpdated"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(data["UserAgreement"]["Permission"], "Private");
    EXPECT_FALSE(data.contains("ReviewStatus"));
}

TEST_F(BackendDataTest, AnotherPlayerSeesOnlyPublicData) {
    auto owner = LoginWithCustomId("owner");
    auto reader = LoginWithCustomId("reader");
    CallAs(owner, "UpdateUserData", {{"Data", {{"LobbyCharacterSetting", "lobby"}}}, {"Permission", "Public"}});
    CallAs(owner, "UpdateUserData", {{"Data", {{"AgeLimitation", "age"}}}, {"Permission", "Private"}});
    Service().RunServer([&](ServerApi& server) {
        server.UpdateUserReadOnlyData(owner.playerId, {{"PublicProfile", "profile"}}, UserDataPermission::Public);
        server.UpdateUserReadOnlyData(owner.playerId, {{"ChatBan", "ban"}}, UserDataPermission::Private);
    });

    auto data = CallAs(reader, "GetUserData", {{"PlayFabId", owner.playerId}});
    auto readOnly = CallAs(reader, "GetUserReadOnlyData", {{"PlayFabId", owner.playerId}, {"Keys", {"PublicProfile", "ChatBan"}}});
    auto ownReadOnly = CallAs(owner, "GetUserReadOnlyData");
    auto unknown = CallAs(reader, "GetUserData", {{"PlayFabId", "FFFFFFFFFFFFFFFF"}});

    EXPECT_EQ(data.Data()["Data"].size(), 1u);
    EXPECT_EQ(data.Data()["Data"]["LobbyCharacterSetting"]["Value"], "lobby");
    EXPECT_EQ(readOnly.Data()["Data"].size(), 1u);
    EXPECT_EQ(readOnly.Data()["Data"]["PublicProfile"]["Value"], "profile");
    EXPECT_EQ(ownReadOnly.Data()["Data"].size(), 2u);
    EXPECT_EQ(unknown.ErrorCode(), 1033);
}

TEST_F(BackendDataTest, TheClientCannotWriteReadOnlyData) {
    auto login = LoginWithCustomId("p");
    Service().RunServer([&](ServerApi& server) {
        server.UpdateUserReadOnlyData(login.playerId, {{"PlayerStatus", "server"}}, UserDataPermission::Public);
    });

    auto direct = CallAs(login, "UpdateUserReadOnlyData", {{"Data", {{"PlayerStatus", "client"}}}});
    auto sameKey = CallAs(login, "UpdateUserData", {{"Data", {{"PlayerStatus", "client"}}}});
    auto readOnly = CallAs(login, "GetUserReadOnlyData", {{"Keys", {"PlayerStatus"}}});

    EXPECT_EQ(direct.status, 404);
    EXPECT_EQ(direct.ErrorName(), "UnknownOperation");
    EXPECT_EQ(sameKey.status, 200);  // lands in the client's own user data, not the read-only store
    EXPECT_EQ(readOnly.Data()["Data"]["PlayerStatus"]["Value"], "server");
}

struct BadUpdate {
    const char* name;
    json body;
};

std::ostream& operator<<(std::ostream& out, const BadUpdate& c) { return out << c.name; }

class BackendBadUpdateTest : public BackendFixture, public ::testing::WithParamInterface<BadUpdate> {};

TEST_P(BackendBadUpdateTest, IsRefusedAndWritesNothing) {
    auto login = LoginWithCustomId("p");
    CallAs(login, "UpdateUserData", {{"Data", {{"ReviewStatus", "before"}}}});
    auto before = CallAs(login, "GetUserData");

    auto answer = CallAs(login, "UpdateUserData", GetParam().body);
    auto read = CallAs(login, "GetUserData");

    EXPECT_EQ(answer.status, 400) << answer.body.dump();
    EXPECT_EQ(answer.ErrorName(), "InvalidParams");
    EXPECT_FALSE(answer.body["Error"]["Details"].empty());
    EXPECT_EQ(read.Data()["Data"], before.Data()["Data"]);
    EXPECT_EQ(read.Data()["Data"]["ReviewStatus"]["Value"], "before");
}

INSTANTIATE_TEST_SUITE_P(
    Updates, BackendBadUpdateTest,
    ::testing::Values(BadUpdate{"NoData", json::object()},
                      BadUpdate{"EmptyData", {{"Data", json::object()}}},
                      BadUpdate{"NumberValue", {{"Data", {{"ReviewStatus", 1}}}}},
                      // One good key beside a bad one: nothing of the request is kept.
                      BadUpdate{"OneBadAmongGood", {{"Data", {{"ReviewStatus", "after"}, {"UserAgreement", json::array()}}}}},
                      BadUpdate{"UnknownPermission", {{"Data", {{"ReviewStatus", "after"}}}, {"Permission", "Friends"}}},
                      BadUpdate{"OverlongKey", {{"Data", {{std::string(129, 'k'), "v"}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendDataTest, StatisticsAnswerTheNamesThePlayerHas) {
    auto login = LoginWithCustomId("p");
    Service().RunServer([&](ServerApi& server) { server.UpdateStatistics(login.playerId, {{"KillerWinCount", 7}}); });

    auto answer = CallAs(login, "GetPlayerStatistics", {{"StatisticNames", {"KillerWinCount", "SurvivorWinCount", "KillerWinCount"}}});
    std::vector<std::string> tooMany(26, "Name");
    auto refused = CallAs(login, "GetPlayerStatistics", {{"StatisticNames", tooMany}});

    EXPECT_EQ(answer.Data()["Statistics"], json::parse(R"([{"StatisticName":"KillerWinCount","Value":7,"Version":0}])"));
    EXPECT_EQ(refused.ErrorName(), "InvalidParams");
}

}  // namespace
}  // namespace Orvik::Services::Backend
