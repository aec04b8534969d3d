/*
 * Checks that attribution events are appended to a file as one JSON object per line, that unusable
 * events are refused with a log message, and that the file is rotated when it is full. The tests
 * start the static Attribution service with a token and an environment, track events, then read
 * the file back through a shared helper or inspect the captured log. Because the service is
 * static, each test must start it for itself and the fixture resets it afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/analytics/Attribution.h"
#include "platform/core/Debug.h"
#include "platform/core/SystemClock.h"
#include "tests/testing/EngineFixture.h"

namespace {

using nlohmann::json;
using Platform::Analytics::Attribution;
using Platform::Analytics::AttributionConfig;
using Platform::Analytics::AttributionEnvironment;
using Platform::Analytics::AttributionEvent;

class AttributionTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Silences the console only; the capture created next still receives the messages that the
        // tests look for.
        Platform::Core::Debug::SetConsoleEnabled(false);
        log = std::make_unique<Platform::Core::LogCapture>();
    }
    void TearDown() override {
        // Returns the static service to its unstarted state, which the test for dropped events
        // relies on at its beginning.
        Attribution::Reset();
        log.reset();
        Platform::Core::Debug::SetConsoleEnabled(true);
        EngineFixture::TearDown();
    }

    // A missing file gives an empty list, while a line that is not valid JSON makes the parser
    // throw and so fails the test.
    static std::vector<json> Lines(const std::string& path = Attribution::EventsFilePath()) {
        std::vector<json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    std::unique_ptr<Platform::Core::LogCapture> log;
};

TEST_F(AttributionTest, AnEventIsOneJsonLineWithItsParametersRevenueAndTransaction) {
    // The clock stands still at 1767225600123 ms after the epoch: 1767225600 s is midnight UTC on
    // 1 January 2026, and the remaining 123 ms become the ".123" expected below.
    Platform::Core::ScopedFixedClock clock(std::chrono::system_clock::time_point(std::chrono::milliseconds(1767225600123)));
    Attribution::Start({"abcdef012345", AttributionEnvironment::Production});
    AttributionEvent login("a1b2c3");
    login.AddCallbackParameter("game_user_id", "P1");
    login.AddCallbackParameter("step", "first");
    login.AddCallbackParameter("game_user_id", "P2");
    Attribution::TrackEvent(login);
    AttributionEvent revenue("zz9999");
    revenue.SetRevenue(480, "JPY");
    revenue.SetTransactionId("T-1");
    Attribution::TrackEvent(revenue);

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["time"], "2026-01-01T00:00:00.123Z");
    EXPECT_EQ(lines[0]["environment"], "production");
    EXPECT_EQ(lines[0]["app_token"], "abcdef012345");
    EXPECT_EQ(lines[0]["event_token"], "a1b2c3");
    EXPECT_EQ(lines[0]["callback_params"].dump(), R"({"game_user_id":"P2","step":"first"})")
        << "a key given again keeps its place and takes the later value";
    EXPECT_FALSE(lines[0].contains("revenue"));
    EXPECT_EQ(lines[1]["revenue"], 480.0);
    EXPECT_EQ(lines[1]["currency"], "JPY");
    EXPECT_EQ(lines[1]["transaction_id"], "T-1");
    EXPECT_TRUE(log->Contains("[Attribution] {\"time\""));
}

// Goes through three barriers in turn: a service not yet started, an app token that is refused,
// and single events with one defect each. A good event at the end shows that the refusals leave
// the service working.
TEST_F(AttributionTest, WhatCannotBeSentIsLoggedAndDropped) {
    AttributionEvent good("a1b2c3");
    Attribution::TrackEvent(good);
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Warning, "Not started; event a1b2c3 dropped"));

    Attribution::Start({"ABCDEF012345", AttributionEnvironment::Sandbox});
    EXPECT_FALSE(Attribution::IsStarted()) << "an app token with capitals is not one the service issues";
    Attribution::Start({"abcdef012345", AttributionEnvironment::Sandbox});
    ASSERT_TRUE(Attribution::IsStarted());

    struct Case {
        const char* name;
        AttributionEvent event;
    };
    // The first two rows are wrong in their token. The other four carry a good token and get their
    // defect by index below, so a row inserted here shifts those indices.
    std::vector<Case> cases{{"a short token", AttributionEvent("a1b2c")},
                            {"a token with capitals", AttributionEvent("A1B2C3")},
                            {"an empty key", AttributionEvent("a1b2c3")},
                            {"a revenue without currency", AttributionEvent("a1b2c3")},
                            {"a negative revenue", AttributionEvent("a1b2c3")},
                            {"a revenue that is not a number", AttributionEvent("a1b2c3")}};
    cases[2].event.AddCallbackParameter("", "x");
    cases[3].event.SetRevenue(100, "");
    cases[4].event.SetRevenue(-1, "JPY");
    cases[5].event.SetRevenue(std::numeric_limits<double>::quiet_NaN(), "JPY");
    for (const auto& c : cases) Attribution::TrackEvent(c.event);
    // Six events give six messages, so a defective event is reported once and not silently
    // skipped.
    EXPECT_EQ(log->Count("[Attribution] Event dropped"), static_cast<int>(cases.size()));
    // The file comes into being only with the first accepted event, not with Start.
    EXPECT_FALSE(std::filesystem::exists(Attribution::EventsFilePath()));

    Attribution::TrackEvent(good);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["environment"], "sandbox");
}

TEST_F(AttributionTest, AFullFileIsSetAsideOnceAndWritingGoesOn) {
    Attribution::Start({"abcdef012345", AttributionEnvironment::Sandbox});
    AttributionEvent event("a1b2c3");
    // The padding makes each line a little over 1000 bytes, so the limit is reached with a
    // moderate number of events.
    event.AddCallbackParameter("padding", std::string(1000, 'x'));
    std::size_t written = 0;
    int count = 0;
    // Goes past the size of two full files by a margin, so that the oldest lines have no place
    // left in the current file and its single backup.
    while (written < 2 * Attribution::MaxFileBytes + 10'000) {
        Attribution::TrackEvent(event);
        // An estimate of one line, padding plus the other members, not a measured size. It only
        // decides when to stop.
        written += 1100;
        ++count;
    }
    auto path = Attribution::EventsFilePath();
    EXPECT_LE(std::filesystem::file_size(path), Attribution::MaxFileBytes);
    // The ".1" file holds the older lines. A ".2" file must not appear, since a later rotation
    // replaces the backup.
    EXPECT_LE(std::filesystem::file_size(path + ".1"), Attribution::MaxFileBytes);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    auto kept = Lines(path).size() + Lines(path + ".1").size();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, static_cast<std::size_t>(count)) << "only the newest two files are kept";
}

}  // namespace
