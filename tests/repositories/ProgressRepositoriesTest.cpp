/*
 * Covers the repositories that turn experience, statistics, title data and stored records into
 * player progress: levels, achievements, the battle pass, login bonuses, lottery states and
 * display names. A test seeds the server side, awaits the repository and compares the result with
 * worked numbers. The table-based level resolvers must finish Initialize before they answer.
 * Several repositories keep what they have loaded, so after a change of seed a test resolves from
 * a new container or clears the cache. The pinned clock matters to the daily reset and the battle
 * pass window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "platform/core/SystemClock.h"
#include "services/backend/ServerApi.h"
#include "src/repositories/AchievementRepository.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/CharacterExpTableRepository.h"
#include "src/repositories/FixedCurveLevelResolver.h"
#include "src/repositories/ILevelResolver.h"
#include "src/repositories/LoginBonusRepository.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/repositories/UserTitleDisplayNameRepository.h"
#include "tests/repositories/RepositoryFixture.h"

namespace Orvik::Repository::Testing {
namespace {

using namespace std::chrono_literals;

class ProgressRepositoriesTest : public RepositoryFixture {
protected:
    // Writes the value on the server for the current player, so the repository under test has to
    // fetch it like other backend data.
    void SetStatistic(const std::string& name, std::int32_t value) {
        Server([&](Services::Backend::ServerApi& server) { server.UpdateStatistics(PlayerId(), {{name, value}}); });
    }
    // 2026-02-01: the battle pass is in session.
    Platform::Core::ScopedFixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 2 / 1}};
};

TEST_F(ProgressRepositoriesTest, TheLevelResolversResolveByTheirIds) {
    for (const auto* id : {"PlayerLevelResolver", "CharacterLevelResolver", "BattlePassLevelResolver"}) {
        auto resolver = Get<ILevelResolver>(id);
        EXPECT_FALSE(resolver->Initialized()) << id;
        // EXPECT_THROW would check the exception type but not its message, hence the explicit try.
        // ADD_FAILURE does not leave the loop, so the remaining ids are still tested.
        try {
            resolver->LevelFromExp(0);
            ADD_FAILURE() << id << " answered before Initialize";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Please call Initialize() first.");
        }
        Await(resolver->Initialize());
        EXPECT_TRUE(resolver->Initialized()) << id;
    }
    // Resolving by the id again must give the instance initialized in the loop; a new one would
    // throw here. 250 exp is level 3, below the 450 at which level 4 begins.
    EXPECT_EQ(Get<ILevelResolver>("PlayerLevelResolver")->LevelFromExp(250), 3);
    EXPECT_EQ(Get<ILevelResolver>("PlayerLevelResolver")->BaseExpFromLevel(4), 450);
    EXPECT_EQ(Get<ILevelResolver>("BattlePassLevelResolver")->LevelFromExp(450), 5);
    // Counted before the repeated Initialize: an unchanged count afterwards shows that a resolver
    // with its table loaded does not ask the backend again.
    auto titleReads = Sent("GetTitleData");
    Await(Get<ILevelResolver>("CharacterLevelResolver")->Initialize());
    EXPECT_EQ(Sent("GetTitleData"), titleReads);
    // The table stays when title data changes, and a second repository read answers the same object.
    auto tables = Get<CharacterExpTableRepository>();
    EXPECT_EQ(Await(tables->Get(context)), Await(tables->Get(context)));
}

TEST_F(ProgressRepositoriesTest, AResolverWhoseTableIsMissingStaysUninitialized) {
    // Removes the table from title data. The new container supplies a resolver that has not loaded
    // it before.
    SetTitleData("PlayerExpTable", std::nullopt);
    auto fresh = NewContainer(false);
    auto resolver = fresh->Resolve<ILevelResolver>("PlayerLevelResolver");
    EXPECT_TRUE(Failure(resolver->Initialize()));
    // A failed Initialize must not mark the resolver as ready, or callers would get levels worked
    // out without a table.
    EXPECT_FALSE(resolver->Initialized());
}

// Runs without a fixture, since these resolvers compute from a fixed divisor and count as
// initialized from the start.
TEST(FixedCurveLevelResolverTest, LevelsFollowTheirDivisor) {
    DummyPlayerLevelResolver player;
    DummyCharacterLevelResolver character;
    struct Case {
        const ILevelResolver& resolver;
        std::int32_t exp;
        std::int32_t level;
    };
    // The level is exp / divisor + 1, held between 1 and 9999. For the player the divisor is 100:
    // 99 gives 1 and 100 gives 2, -250 is raised to 1, and 5,000,000 would give 50001 but is cut
    // to 9999. For the character it is 10, so 95 gives 9 + 1 = 10.
    for (const auto& c : {Case{player, 0, 1}, Case{player, 99, 1}, Case{player, 100, 2}, Case{player, -250, 1},
                          Case{player, 5'000'000, 9999}, Case{character, 95, 10}}) {
        EXPECT_EQ(c.resolver.LevelFromExp(c.exp), c.level) << c.exp;
    }
    EXPECT_EQ(player.BaseExpFromLevel(1), 0);
    // The inverse is (level - 1) x divisor: 2 x 100 = 200 here, and 9 x 10 = 90 for the character.
    EXPECT_EQ(player.BaseExpFromLevel(3), 200);
    EXPECT_EQ(character.BaseExpFromLevel(10), 90);
    EXPECT_TRUE(player.Initialized());
}

// Tier progress runs from the previous tier's count to the tier's own.
struct TierCase {
    // Written in ascending order, because the expected progressions are matched to the sorted
    // tiers by index.
    std::vector<std::int32_t> counts;
    std::int32_t current;
    std::vector<float> progressions;
};

// Found by gtest when it prints a parameter; without it a failing case would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const TierCase& c) { return out << "current " << c.current; }

class AchievementTierTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(AchievementTierTest, ProgressRunsFromThePreviousTiersCount) {
    SharedModels::MasterAchievement master;
    // Listed out of order: tiers go by count.
    for (auto it = GetParam().counts.rbegin(); it != GetParam().counts.rend(); ++it) {
        // The reward id is made from the count, so the two tiers of {10, 10} share the id "R10"
        // and must still come back as two rewards.
        master.Rewards.push_back({"R" + std::to_string(*it), "item", *it});
    }
    // No record of achieved rewards is passed, so even a tier with progress 1 must come back as
    // not achieved.
    auto rewards = AchievementRepository::BuildRewards(master, GetParam().current, nullptr, UtcNow());
    // ASSERT, because the loop below indexes the expected values by the size of the result.
    ASSERT_EQ(rewards.size(), GetParam().progressions.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_FLOAT_EQ(rewards[i].Progression, GetParam().progressions[i]) << "tier " << i;
        EXPECT_EQ(rewards[i].Count, GetParam().counts[i]);
        EXPECT_FALSE(rewards[i].Achieved());
    }
}

// Progress is (current - previous) / (count - previous), held between 0 and 1, with 0 before the
// first tier. At 45 the third tier gives (45 - 30) / (60 - 30) = 0.5; at 20 it would be negative
// and becomes 0. Equal counts and a count of 0 leave no span to divide by: such a tier is 1 once
// its count is reached and 0 before, as {10, 10} shows at 10 and at 9.
INSTANTIATE_TEST_SUITE_P(Tiers, AchievementTierTest,
                         ::testing::Values(TierCase{{10, 30, 60}, 45, {1.0f, 1.0f, 0.5f}},
                                           TierCase{{10, 30, 60}, 20, {1.0f, 0.5f, 0.0f}},
                                           TierCase{{10, 20, 30}, 15, {1.0f, 0.5f, 0.0f}},
                                           TierCase{{10, 10}, 10, {1.0f, 1.0f}}, TierCase{{10, 10}, 9, {0.9f, 0.0f}},
                                           TierCase{{0}, 0, {1.0f}}, TierCase{{5}, 0, {0.0f}}));

TEST_F(ProgressRepositoriesTest, AchievementsJoinMastersStatisticsAndRecords) {
    SetStatistic("KillerWinCount", 12);
    // Records the first tier alone as achieved, although 12 wins also pass the second.
    StoreReadOnly("Achievements",
                  R"([{"StatisticsName":"KillerWinCount","Rewards":[{"RewardId":"KillerWins_1","AchievedAt":"2026-01-10T00:00:00Z"}]}])");
    auto list = Await(Get<AchievementRepository>()->GetAchievementList(context));
    ASSERT_EQ(list.size(), 3u);
    const auto& killer = list[0];
    EXPECT_EQ(killer.Master.AchievementId, "KillerWins");
    EXPECT_EQ(killer.CurrentValue, 12);
    ASSERT_EQ(killer.Rewards.size(), 3u);
    EXPECT_TRUE(killer.Rewards[0].Receivable());
    // (12 - 1) / (10 - 1) is above 1 and is capped.
    EXPECT_FLOAT_EQ(killer.Rewards[1].Progression, 1.0f);  // 12 of 1 to 10
    // (12 - 10) / (30 - 10) = 0.1.
    EXPECT_FLOAT_EQ(killer.Rewards[2].Progression, 0.1f);  // 12 of 10 to 30
    // Achieved follows the stored record and not the statistic, so full progress is not enough.
    EXPECT_FALSE(killer.Rewards[1].Achieved());
    // A statistic with no value on the server counts as 0.
    EXPECT_EQ(list[1].CurrentValue, 0);
    // A daily achievement ends at the next daily reset: 04:00 at UTC+9, 19:00 UTC.
    ASSERT_TRUE(list[2].EndAt);
    // Midnight UTC on February 1 is 09:00 at UTC+9, past that day's 04:00 reset. The next one is
    // 04:00 on February 2, which is 19:00 UTC on February 1.
    EXPECT_EQ(FormatIsoDateTime(*list[2].EndAt), "2026-02-01T19:00:00Z");

    SetTitleData("ResetTime", std::nullopt);
    auto fresh = NewContainer(false);
    // Without the reset time the full list fails, not just the daily achievement.
    EXPECT_TRUE(Failure(fresh->Resolve<AchievementRepository>()->GetAchievementList(context)));
}

TEST_F(ProgressRepositoriesTest, ThePremiumBattlePassReachesItsTopLevel) {
    auto passes = Get<BattlePassRepository>();
    auto normal = Await(passes->GetAll(context));
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_FALSE(normal[0].Premium());
    // There is no stored status yet, which makes the pass count as new and puts it at level 1.
    EXPECT_TRUE(normal[0].NewReleased());
    EXPECT_EQ(normal[0].MaxLevel(), 5);
    EXPECT_EQ(normal[0].Status().Level, 1);

    // Owning the premium item raises the top level from 5 to 10, so the stored level 10 is exactly
    // the maximum.
    Grant({"battlepass01_premium"});
    StoreReadOnly("BattlePassStatus", R"([{"BattlePassId":"BattlePass01","Exp":950,"Level":10}])");
    // The first repository has already read the account without the item and status, so a new one
    // is used.
    auto freshContainer = NewContainer(false);
    auto fresh = freshContainer->Resolve<BattlePassRepository>();
    auto premium = Await(fresh->GetAll(context));
    ASSERT_EQ(premium.size(), 1u);
    EXPECT_TRUE(premium[0].Premium());
    EXPECT_FALSE(premium[0].NewReleased());
    EXPECT_EQ(premium[0].MaxLevel(), 10);
    EXPECT_TRUE(premium[0].IsLevelMax());
    EXPECT_EQ(Await(passes->GetPriceOfLevel(context)).Price, 150);
    auto rewards = Await(Get<BattlePassRewardTableRepository>()->Get(context));
    EXPECT_TRUE(rewards.GetPromoted("BattlePass01").has_value());

    // After the pass closes it is not offered (the seed's window, from the backend's first start).
    clock.Set(std::chrono::sys_days{std::chrono::year{2028} / 1 / 8});
    // The same repository answered one pass a moment ago, so the window is checked against the
    // clock on each call and not fixed at load time.
    EXPECT_TRUE(Await(fresh->GetAll(context)).empty());
}

TEST_F(ProgressRepositoriesTest, LoginBonusesAreBuiltOnce) {
    auto bonuses = Get<LoginBonusRepository>();
    auto all = Await(bonuses->GetAll(context));
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(all->at("DailyLogin").MaxDay(), 7);
    EXPECT_EQ(all->at("LoginPack30").MaxDay(), 30) << "the login pack's days";
    ASSERT_TRUE(all->at("DailyLogin").EventSchedule().has_value()) << "its schedule makes it receivable";
    EXPECT_EQ(all->at("DailyLogin").EventSchedule()->LoginBonusId, "DailyLogin");
    // Compares pointers: the second call must hand back the same map, not an equal one built
    // again.
    EXPECT_EQ(Await(bonuses->GetAll(context)), all);
    EXPECT_EQ(Await(bonuses->Get(context, "DailyLogin")).Id(), "DailyLogin");
    // An unknown id is a failure, not an empty bonus.
    EXPECT_TRUE(Failure(bonuses->Get(context, "Nope")));
}

TEST_F(ProgressRepositoriesTest, ALotteryStateIsKeptOnceFoundUntilCleared) {
    UserLotteryRepository lotteries;
    // A lottery with no stored state reads as 0 draws.
    EXPECT_EQ(Await(lotteries.Get("PortableLottery")).DrawnCount, 0);
    Await(lotteries.Get("PortableLottery"));
    // Both reads reached the backend, so a missing state is not kept. Otherwise the state stored
    // next would stay hidden until a CacheClear.
    EXPECT_EQ(KeysRead("GetUserReadOnlyData"),
              (std::vector<std::vector<std::string>>{{"Lottery-PortableLottery"}, {"Lottery-PortableLottery"}}));

    StoreReadOnly("Lottery-PortableLottery", R"({"LotteryId":"PortableLottery","DrawnCount":4})");
    EXPECT_EQ(Await(lotteries.Get("PortableLottery")).DrawnCount, 4);
    StoreReadOnly("Lottery-PortableLottery", R"({"LotteryId":"PortableLottery","DrawnCount":5})");
    // The backend now says 5, but the state found earlier is kept and still answers 4.
    EXPECT_EQ(Await(lotteries.Get("PortableLottery")).DrawnCount, 4);
    lotteries.CacheClear("PortableLottery");
    EXPECT_EQ(Await(lotteries.Get("PortableLottery")).DrawnCount, 5);
}

TEST_F(ProgressRepositoriesTest, ADisplayNameChangeAnswersWhetherItWasTaken) {
    UserTitleDisplayNameRepository names;
    EXPECT_TRUE(Await(names.Set(context, "Hinata")));
    auto other = Login("other");
    // A name held by another player is an ordinary false answer and not a failed call, so Await
    // can return it.
    EXPECT_FALSE(Await(names.Set(other, "Hinata")));
}

}  // namespace
}  // namespace Orvik::Repository::Testing
