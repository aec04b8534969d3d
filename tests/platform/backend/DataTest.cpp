#include <nlohmann/json.hpp>

#include "platform/backend/BackendSettings.h"
#include "services/backend/ServerApi.h"
#include "tests/platform/backend/BackendTestFixture.h"

namespace Platform::Backend::Testing {
namespace {

using Orvik::Services::Backend::ServerApi;

class DataTest : public BackendTest {
protected:
    GetUserDataResult ReadUserData(bool readOnly, std::optional<std::vector<std::string>> keys = std::nullopt,
                                   const std::string& playerId = {}) {
        GetUserDataRequest request;
        request.Keys = std::move(keys);
        request.PlayFabId = playerId;
        auto answer = Await(readOnly ? BackendClientAPI::GetUserReadOnlyData(request) : BackendClientAPI::GetUserData(request));
        EXPECT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
        return answer.Result;
    }

    BackendResult<EmptyResponse> Write(std::map<std::string, std::string> data,
                                       std::optional<UserDataPermission> permission = std::nullopt) {
        UpdateUserDataRequest request;
        request.Data = std::move(data);
        request.Permission = permission;
        return Await(BackendClientAPI::UpdateUserData(request));
    }
};

TEST_F(DataTest, TitleDataReadsOnlyTheAskedKeys) {
    CreateAccount();
    GetTitleDataRequest request;
    request.Keys = std::vector<std::string>{"CDNBaseURL", "NoSuchKey"};
    auto answer = Await(BackendClientAPI::GetTitleData(request));
    ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
    EXPECT_EQ(answer.Result.Data, (std::map<std::string, std::string>{{"CDNBaseURL", "http://127.0.0.1:8081/"}}));
}

TEST_F(DataTest, ReadOnlyDataIsReadableButNotWritableByTheClient) {
    auto login = CreateAccount();
    RunServer([&](ServerApi& server) {
        server.UpdateUserReadOnlyData(login.PlayFabId, {{"PlayerStatus", R"({"Level":3})"}},
                                      Orvik::Services::Backend::UserDataPermission::Public);
    });
    ASSERT_TRUE(Write({{"PlayerStatus", R"({"Level":99})"}}).Succeeded());

    auto readOnly = ReadUserData(true, std::vector<std::string>{"PlayerStatus", "ChatBan"});
    ASSERT_EQ(readOnly.Data.size(), 1u);
    EXPECT_EQ(readOnly.Data.at("PlayerStatus").Value, R"({"Level":3})") << "the client's write went to user data";
    EXPECT_EQ(readOnly.Data.at("PlayerStatus").Permission, UserDataPermission::Public);
    EXPECT_EQ(ReadUserData(false).Data.at("PlayerStatus").Value, R"({"Level":99})");

    // The protocol has no client operation for it at all.
    auto raw = Await(BackendSettings::Transport()->Send(
        {"UpdateUserReadOnlyData", {{"X-SessionTicket", login.SessionTicket}}, R"({"Data":{"PlayerStatus":"{}"}})"}));
    EXPECT_EQ(raw.status, 404);
    EXPECT_EQ(nlohmann::json::parse(raw.body)["Error"]["Name"], "UnknownOperation");
    EXPECT_EQ(ReadUserData(true).Data.at("PlayerStatus").Value, R"({"Level":3})");
}

TEST_F(DataTest, AnotherPlayersDataShowsOnlyItsPublicRecords) {
    auto other = CreateAccount();
    ASSERT_TRUE(Write({{"LobbyCharacterSetting", "{\"Role\":\"Killer\"}"}}, UserDataPermission::Public).Succeeded());
    ASSERT_TRUE(Write({{"AgeLimitation", "{}"}}).Succeeded());
    CreateAccount();

    auto seen = ReadUserData(false, std::nullopt, other.PlayFabId);
    ASSERT_EQ(seen.Data.size(), 1u);
    EXPECT_EQ(seen.Data.at("LobbyCharacterSetting").Value, "{\"Role\":\"Killer\"}");
    EXPECT_FALSE(ReadUserData(false).Data.count("LobbyCharacterSetting")) << "the reader's own data is its own";
}

TEST_F(DataTest, AFullQuotaOfTheWorstTextForTheWireStaysReadableForOwnerAndReader) {
    auto owner = CreateAccount();
    const auto defaults = ReadUserData(false).Data.size();  // the title's default data of a new account
    // A control character is six bytes once escaped: the most a value grows in an answer.
    for (int i = 0; i < 15; ++i) {
        auto written = Write({{"K" + std::to_string(10 + i), std::string(64 * 1024, '\x01')}}, UserDataPermission::Public);
        ASSERT_TRUE(written.Succeeded()) << written.Error->GenerateErrorReport();
    }
    auto over = Write({{"Over", std::string(64 * 1024, '\x01')}});
    ASSERT_FALSE(over.Succeeded());
    EXPECT_EQ(over.Error->Error, BackendErrorCode::DataQuotaExceeded);
    EXPECT_EQ(over.Error->HttpStatus, 409);

    EXPECT_EQ(ReadUserData(false).Data.size(), defaults + 15);
    CreateAccount();
    EXPECT_EQ(ReadUserData(false, std::nullopt, owner.PlayFabId).Data.size(), 15u) << "only the public records";
}

TEST_F(DataTest, AMalformedWriteChangesNothing) {
    CreateAccount();
    ASSERT_TRUE(Write({{"ReviewStatus", "before"}}).Succeeded());
    const auto before = ReadUserData(false).Data.size();
    struct Case {
        const char* name;
        std::map<std::string, std::string> data;
        const char* detailKey;
    };
    const Case cases[] = {
        {"a key too long beside a good one", {{"ReviewStatus", "after"}, {std::string(129, 'k'), "x"}}, "Data"},
        {"no data at all", {}, "Data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Write(c.data);
        ASSERT_FALSE(answer.Succeeded());
        EXPECT_EQ(answer.Error->Error, BackendErrorCode::InvalidParams);
        EXPECT_EQ(answer.Error->HttpStatus, 400);
        EXPECT_TRUE(answer.Error->ErrorDetails.count(c.detailKey)) << answer.Error->GenerateErrorReport();
        auto data = ReadUserData(false);
        ASSERT_EQ(data.Data.size(), before);
        EXPECT_EQ(data.Data.at("ReviewStatus").Value, "before");
    }
}

TEST_F(DataTest, StatisticsAreAskedTwentyFiveNamesAtATime) {
    auto login = CreateAccount();
    std::map<std::string, std::int32_t> values;
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        names.push_back("Stat" + std::to_string(i));
        if (i % 3 != 1) values[names.back()] = i * 10;
    }
    RunServer([&](ServerApi& server) { server.UpdateStatistics(login.PlayFabId, values); });
    names.push_back("Stat0");  // asked twice, answered once

    GetPlayerStatisticsRequest request;
    request.StatisticNames = names;
    auto answer = Await(BackendClientAPI::GetPlayerStatistics(request));
    ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
    std::vector<std::string> answered;
    for (const auto& value : answer.Result.Statistics) {
        answered.push_back(value.StatisticName);
        EXPECT_EQ(value.Value, values.at(value.StatisticName));
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) {
        if (i % 3 != 1) expected.push_back("Stat" + std::to_string(i));
    }
    EXPECT_EQ(answered, expected) << "asked order across both requests, names without a value left out";

    request.StatisticNames.clear();
    auto none = Await(BackendClientAPI::GetPlayerStatistics(request));
    ASSERT_TRUE(none.Succeeded());
    EXPECT_TRUE(none.Result.Statistics.empty());
}

TEST_F(DataTest, AFailedGroupFailsTheWholeStatisticsCall) {
    CreateAccount();
    GetPlayerStatisticsRequest request;
    for (int i = 0; i < 25; ++i) request.StatisticNames.push_back("Stat" + std::to_string(i));
    request.StatisticNames.push_back(std::string(200, 'x'));  // refused, in the second request
    auto answer = Await(BackendClientAPI::GetPlayerStatistics(request));
    ASSERT_FALSE(answer.Succeeded());
    EXPECT_EQ(answer.Error->Error, BackendErrorCode::InvalidParams);
    EXPECT_TRUE(answer.Result.Statistics.empty());
}

}  // namespace
}  // namespace Platform::Backend::Testing
