#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "services/backend/IsoTime.h"
#include "src/data/EventSchedule.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

// A fresh service over the shipped seed, first started at the instant of the case: its season, daily
// bonus and lottery are live then and a year on, also after a restart.
class SeedScheduleTest : public FunctionFixture, public ::testing::WithParamInterface<const char*> {
protected:
    std::int64_t FirstStartMillis() const override { return IsoTime::ToMillis(*IsoTime::Parse(GetParam())); }

    std::vector<SharedModels::EventSchedule> Schedules() {
        return Json::Parse<std::vector<SharedModels::EventSchedule>>(TitleData("EventSchedules"));
    }

    void ExpectLive(DateTime now, const std::string& when) {
        player = NewPlayer("early-bird");  // a login of the day: a year's tokens have expired
        auto schedules = Schedules();
        EXPECT_TRUE(std::ranges::any_of(schedules, [&](const auto& s) { return !s.SeasonId.empty() && s.InSession(now); }))
            << when << ": no season in session";
        EXPECT_TRUE(std::ranges::any_of(schedules, [&](const auto& s) { return s.LoginBonusId == "DailyLogin" && s.InSession(now); }))
            << when << ": the daily bonus has no schedule in session, so the lobby never counts it receivable";
        auto entry = Run(player, "Entry", json{{"CheckLoginBonus", true}, {"CheckNotification", true}, {"CheckParticipation", true}});
        ASSERT_EQ(entry.status, "ok") << entry.errorDetail;
        auto granted = json::parse(entry.result).at("LoginBonusResult");
        EXPECT_TRUE(std::ranges::any_of(granted, [](const json& r) { return r.at("Id") == "DailyLogin"; }))
            << when << ": " << granted.dump();

        bool lotteryLive = false;
        for (const auto& lottery : json::parse(TitleData("Lotteries"))) {
            auto start = ParseIsoDateTime(lottery.at("StartAt").get<std::string>());
            auto end = ParseIsoDateTime(lottery.at("EndAt").get<std::string>());
            lotteryLive = lotteryLive || (start <= now && now < end);
        }
        EXPECT_TRUE(lotteryLive) << when << ": no lottery live";
        for (const auto& trial : json::parse(TitleData("TrialCharacters"))) {
            EXPECT_LT(now, ParseIsoDateTime(trial.at("EndAt").get<std::string>())) << when << ": trial over";
        }
    }

    TestPlayer player;
};

TEST_P(SeedScheduleTest, TheSeasonDailyBonusAndLotteryAreLiveAtTheFirstStartAndAYearOn) {
    const auto start = ParseIsoDateTime(GetParam());
    ExpectLive(start, "at the first start");
    EXPECT_EQ(TitleData("LobbyBanner"), "[]");

    Advance(std::chrono::hours(24 * 364));
    ExpectLive(start + std::chrono::hours(24 * 364), "364 days on");
    RestartService();  // the seed is read again: its dates roll from the same first start
    Advance(std::chrono::hours(24));
    ExpectLive(start + std::chrono::hours(24 * 365), "after a restart, 365 days on");
}

INSTANTIATE_TEST_SUITE_P(FirstStarts, SeedScheduleTest,
                         ::testing::Values("2026-01-01T00:00:00Z",    // the day the seed was written for
                                           "2026-12-30T23:59:30Z",    // the last seconds of a day
                                           "2031-07-15T12:34:56Z"));  // years after it

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
