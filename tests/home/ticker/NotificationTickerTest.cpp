#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "src/app/App.h"
#include "src/home/ticker/NotificationTickerController.h"
#include "src/home/ticker/NotificationTickerInstaller.h"
#include "tests/home/ticker/TickerFixture.h"

namespace Orvik::Home::Testing {
namespace {

using Platform::Core::Time;

class NotificationTickerTest : public TickerFixture {
protected:
    // One ticker strip as it was seen: its texts, and the game time from its first frame to its last.
    struct Seen {
        std::string count, message;
        double from = 0, to = 0;
    };
    // Runs until `expected` strips have come and gone (or the frames run out), watching that no two
    // are ever live together.
    std::vector<Seen> WatchTickers(std::size_t expected, int maxFrames = 3000) {
        std::vector<Seen> seen;
        const NotificationTicker* current = nullptr;
        RunUntil([&] {
            auto live = Tickers();
            EXPECT_LE(live.size(), 1u) << "two strips at once";
            auto* ticker = live.empty() ? nullptr : live.front();
            if (ticker && ticker != current)
                seen.push_back({ticker->countText->text(), ticker->messageText->text(), Time::timeAsDouble(), Time::timeAsDouble()});
            if (ticker) seen.back().to = Time::timeAsDouble();
            current = ticker;
            return seen.size() == expected && !ticker;
        }, maxFrames);
        return seen;
    }
};

struct RewardTickerCase {
    const char* name;
    std::vector<std::string> held;       // the rewards the achievement holds
    std::vector<std::string> published;  // the reward ids of the notification
    std::vector<std::string> counts;     // the strips shown, by their count text
    std::vector<std::string> warned;     // reward ids named in a warning
};

class RewardTickerTest : public NotificationTickerTest, public ::testing::WithParamInterface<RewardTickerCase> {};

TEST_P(RewardTickerTest, EachHeldRewardShowsItsOwnStripForThreeSecondsOneAfterTheOther) {
    const auto& c = GetParam();
    SeedAchievement("GamePlayCount", c.held, "バトルに{n}回参加する", 7);
    StartTicker();
    Platform::Core::LogCapture log;
    PublishReward("GamePlayCount", c.published);
    const auto seen = WatchTickers(c.counts.size());
    ASSERT_EQ(seen.size(), c.counts.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].count, c.counts[i]) << i;
        // Three seconds between the fades; each fade takes a little more.
        EXPECT_GE(seen[i].to - seen[i].from, 3.0) << i;
        EXPECT_LT(seen[i].to - seen[i].from, 4.0) << i;
        if (i > 0) EXPECT_GT(seen[i].from, seen[i - 1].to) << "one after the other";
    }
    for (const auto& id : c.warned) EXPECT_TRUE(log.Contains("holds the reward " + id)) << id;
    EXPECT_FALSE(log.Contains("[TaskQueue] Error")) << "the job ran to its end";
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardTickerTest,
    ::testing::Values(RewardTickerCase{"ThreeRewards", {"play-10", "play-20", "play-30"}, {"play-10", "play-20", "play-30"},
                                       {"7/10", "7/20", "7/30"}, {}},
                      // An id the achievements do not know is skipped; the ids after it still show.
                      RewardTickerCase{"AnUnknownRewardIsSkipped", {"play-10", "play-30"}, {"play-10", "play-99", "play-30"},
                                       {"7/10", "7/20"}, {"play-99"}},
                      RewardTickerCase{"ARewardOfAnotherStatisticIsUnknown", {"play-10"}, {"play-99"}, {}, {"play-99"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationTickerTest, TheStripShowsProgressAndTheCountInEveryPlaceholder) {
    SeedAchievement("EscapeCount", {"escape-10"}, "{n}回脱出する（{n}回目で報酬）", 7, 10);
    StartTicker();
    PublishReward("EscapeCount", {"escape-10"});
    const auto seen = WatchTickers(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].count, "7/10");
    EXPECT_EQ(seen[0].message, "10回脱出する（10回目で報酬）");
}

TEST_F(NotificationTickerTest, AStripOutlivesAChangeOfTheMainScene) {
    SeedAchievement("GamePlayCount", {"play-10"}, "{n}回プレイ", 3);
    StartTicker();
    PublishReward("GamePlayCount", {"play-10"});
    ASSERT_TRUE(RunUntil([&] { return !Tickers().empty(); }));
    const double shown = Time::timeAsDouble();
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(Platform::Scenes::SceneReference(shop))));
    ASSERT_EQ(Tickers().size(), 1u) << "the scene change did not cut it off";
    ASSERT_TRUE(RunUntil([&] { return Tickers().empty(); }, 600));
    EXPECT_GE(Time::timeAsDouble() - shown, 3.0);
}

TEST_F(NotificationTickerTest, AnEleventhWaitingJobDropsTheOldestWaitingOne) {
    std::vector<std::string> ids;
    for (int i = 1; i <= 11; ++i) ids.push_back("play-" + std::to_string(i));
    SeedAchievement("GamePlayCount", ids, "{n}", 0);  // tier i counts 10 × i
    StartTicker();
    // Queued in one frame, before the queue's first turn: ten wait, then the eleventh comes.
    for (const auto& id : ids) PublishReward("GamePlayCount", {id});
    const auto seen = WatchTickers(10, 4000);
    std::vector<std::string> counts;
    for (const auto& strip : seen) counts.push_back(strip.count);
    std::vector<std::string> expected;
    for (int i = 2; i <= 11; ++i) expected.push_back("0/" + std::to_string(10 * i));
    EXPECT_EQ(counts, expected);
    EXPECT_FALSE(RunUntil([&] { return !Tickers().empty(); }, 300)) << "nothing after the tenth";
}

}  // namespace
}  // namespace Orvik::Home::Testing
