/*
 * Exercises a statistics cache that sends only the names it does not hold, in groups of at most
 * 25. Values are set on the service for the player of `context`; the tests then compare the name
 * list of each recorded request with the names asked for, and the returned values with those
 * stored.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "services/backend/ServerApi.h"
#include "src/remoteapi/BackendStatisticsAPI.h"
#include "tests/remoteapi/RemoteApiFixture.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

class StatisticsAPITest : public RemoteApiFixture {
protected:
    void SetValues(const std::map<std::string, std::int32_t>& values) {
        Service().RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateStatistics(context.Session->BackendId(), values);
        });
    }
    std::vector<std::vector<std::string>> Requests() const {
        std::vector<std::vector<std::string>> names;
        for (const auto& body : transport->Bodies("GetPlayerStatistics")) {
            names.push_back(body.at("StatisticNames").get<std::vector<std::string>>());
        }
        return names;
    }
    // Keeps one value per name, so duplicates in an answer vanish here; the vector's own size has
    // to be checked for those.
    static std::map<std::string, std::int32_t> ByName(const std::vector<BackendStatisticsAPI::StatisticValue>& values) {
        std::map<std::string, std::int32_t> map;
        for (const auto& value : values) map[value.StatisticName] = value.Value;
        return map;
    }
    static std::vector<std::string> Names(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back("Stat" + std::to_string(i));
        return names;
    }

    BackendStatisticsAPI statistics;
};

TEST_F(StatisticsAPITest, MissingNamesGoOutTwentyFiveAtATimeAndAreKept) {
    SetValues({{"Stat0", 3}, {"Stat25", 9}});
    auto names = Names(26);
    // That makes 27 entries with 26 different names: Stat0 to Stat24 fill the first request and
    // Stat25 goes alone in the second.
    names.push_back("Stat0");  // asked twice, sent and answered once
    auto values = Await(statistics.GetStatistics(context, names));

    auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], std::vector<std::string>(names.begin(), names.begin() + 25));
    EXPECT_EQ(requests[1], std::vector<std::string>{"Stat25"});
    // byName[] yields 0 for an absent name too, so this size is what shows that names without a
    // value are answered.
    EXPECT_EQ(values.size(), 26u);
    auto byName = ByName(values);
    EXPECT_EQ(byName["Stat0"], 3);
    EXPECT_EQ(byName["Stat25"], 9);
    EXPECT_EQ(byName["Stat7"], 0);  // no value on the backend

    // Cached names, zeros included, cost nothing; only a new name is asked.
    SetValues({{"Stat7", 5}});
    auto again = Await(statistics.GetStatistics(context, {"Stat7", "Stat0", "KillerWinCount"}));
    ASSERT_EQ(Requests().size(), 3u);
    EXPECT_EQ(Requests()[2], std::vector<std::string>{"KillerWinCount"});
    // The backend holds 5 by now, but the 0 kept from the first read is returned.
    EXPECT_EQ(ByName(again)["Stat7"], 0);

    EXPECT_TRUE(Await(statistics.GetStatistics(context, {})).empty());
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(StatisticsAPITest, AnyClearDropsEveryValue) {
    Await(statistics.GetStatistics(context, {"KillerWinCount"}));
    for (auto type : {ApiCacheClearType::PlayerRenamed, ApiCacheClearType::ChatBan}) {
        statistics.Clear(type);
        Await(statistics.GetStatistics(context, {"KillerWinCount"}));
    }
    // The first read and one after each clear: 1 + 2 = 3.
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(StatisticsAPITest, AFailedGroupLeavesTheCacheAsItWas) {
    // A name the backend refuses (over its length limit) in the second group.
    auto names = Names(25);
    // The 25 good names fill the first group, which puts this one alone in the second.
    names.push_back(std::string(200, 'x'));
    EXPECT_TRUE(Failure(statistics.GetStatistics(context, names)));
    Await(statistics.GetStatistics(context, {"Stat0"}));
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Stat0 was in the first group and is asked again, so a failed call keeps no value, not even
    // from a group of valid names.
    EXPECT_EQ(requests[2], std::vector<std::string>{"Stat0"});
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
