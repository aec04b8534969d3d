/*
 * Checks the reward lookup of login bonuses and how bought login packs turn into running periods.
 * A deed takes its start from the purchase time and the daily reset, LoginPack joins deeds into
 * groups when one is bought while a group still runs, and the session, day and expiry queries are
 * answered from those groups. A group includes its start but not its end, so the tests sit on both
 * sides of these edges.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "src/data/Exceptions.h"
#include "src/data/LoginBonus.h"
#include "src/data/LoginPack.h"
#include "tests/data/IsoText.h"

namespace Orvik::SharedModels {
namespace {

using namespace std::chrono;
using namespace IsoText;

LoginBonusRaw Raw(const char* id, const char* loginPackId = "") {
    LoginBonusRaw raw;
    raw.Id = id;
    raw.LoginPackId = loginPackId;
    return raw;
}

TEST(LoginBonus, RewardsByDay) {
    EventSchedule schedule;
    schedule.LoginBonusId = "lb1";
    // The rows are out of order and leave gaps on purpose. MaxDay is the highest day, 7, not the
    // number of rows, 3.
    const LoginBonus bonus(Raw("lb1"), {{"lb1", 2, "gold-200"}, {"lb1", 1, "gold-100"}, {"lb1", 7, "gem-10"}}, schedule);
    EXPECT_EQ(bonus.Id(), "lb1");
    EXPECT_EQ(bonus.MaxDay(), 7);
    EXPECT_EQ(bonus.GetRewardId(1), "gold-100");
    EXPECT_EQ(bonus.GetRewardId(7), "gem-10");
    // Day 3 falls in a gap and day 8 lies past the last one; both are ordinary answers without a
    // reward, not errors.
    EXPECT_EQ(bonus.GetRewardId(3), "");
    EXPECT_EQ(bonus.GetRewardId(8), "");
    EXPECT_FALSE(bonus.IsLoginPack());
    ASSERT_TRUE(bonus.EventSchedule().has_value());
    EXPECT_EQ(bonus.EventSchedule()->LoginBonusId, "lb1");
}

TEST(LoginBonus, LoginPackBonusesAndBrokenTables) {
    const LoginBonus pack(Raw("lb2", "pack-30"), {}, std::nullopt);
    EXPECT_TRUE(pack.IsLoginPack());
    EXPECT_FALSE(pack.EventSchedule().has_value());
    // With no reward rows there is no highest day to give, so asking for it throws.
    EXPECT_THROW((void)pack.MaxDay(), InvalidOperationException);
    // Two rewards for the same day are refused by the constructor, so a lookup by day has at most
    // one answer.
    EXPECT_THROW(LoginBonus(Raw("lb3"), {{"lb3", 1, "a"}, {"lb3", 1, "b"}}, std::nullopt), std::invalid_argument);
}

// Login pack deeds start at the first daily reset after purchase (here 19:00 UTC).
LoginPackDeed Deed(const char* purchased, const char* id = "inst") { return LoginPackDeed(id, At(purchased), 19, 0); }

TEST(LoginPackDeed, StartsAtTheNextReset) {
    EXPECT_EQ(Iso(Deed("2024-05-01T10:00:00Z").StartAt()), "2024-05-01T19:00:00Z");
    // A purchase exactly at the reset waits for the next one, a full day later.
    EXPECT_EQ(Iso(Deed("2024-05-01T19:00:00Z").StartAt()), "2024-05-02T19:00:00Z");
    // The lobby's reset hour 4 at +9 is the same instant.
    EXPECT_EQ(LoginPackDeed("inst", At("2024-05-01T10:00:00Z"), 4, 9).StartAt(), Deed("2024-05-01T10:00:00Z").StartAt());
    EXPECT_EQ(Deed("2024-05-01T10:00:00Z", "abc").ItemInstanceId(), "abc");
    // Hours run from 0 to 23; 24 is refused rather than wrapped to 0.
    EXPECT_THROW(LoginPackDeed("inst", At("2024-05-01T10:00:00Z"), 24, 0), std::out_of_range);
}

// The expected start, end and number of deeds of one group.
struct GroupSpan {
    const char* startAt;
    const char* endAt;
    std::size_t deeds;
};

struct GroupingCase {
    const char* name;
    std::vector<const char*> purchases;
    std::vector<GroupSpan> groups;
    friend void PrintTo(const GroupingCase& c, std::ostream* os) { *os << c.name; }
};

class LoginPackGrouping : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(LoginPackGrouping, GroupsUninterruptedPeriods) {
    const auto& c = GetParam();
    std::vector<LoginPackDeed> deeds;
    // The deeds keep the order of the case, so LoginPack itself has to put them in time order.
    for (const char* purchase : c.purchases) deeds.push_back(Deed(purchase));
    const LoginPack pack("pack-30", deeds);
    // Stops the test on a wrong count, since the loop below indexes Groups() by the expected size.
    ASSERT_EQ(pack.Groups().size(), c.groups.size());
    for (std::size_t i = 0; i < c.groups.size(); ++i) {
        EXPECT_EQ(Iso(pack.Groups()[i].StartAt()), c.groups[i].startAt) << i;
        EXPECT_EQ(Iso(pack.Groups()[i].EndAt()), c.groups[i].endAt) << i;
        EXPECT_EQ(pack.Groups()[i].Deeds().size(), c.groups[i].deeds) << i;
    }
}

// A deed is worth 30 days. One bought on 1 May runs from 1 May 19:00 to 31 May 19:00; a second
// bought on 20 May adds its 30 days to that end, giving 30 June 19:00, whatever its own start
// would be. A purchase exactly at the end no longer joins: it opens a new group at the next reset,
// 1 June 19:00, leaving a day between the two.
INSTANTIATE_TEST_SUITE_P(
    Purchases, LoginPackGrouping,
    ::testing::Values(
        GroupingCase{"None", {}, {}},
        GroupingCase{"One", {"2024-05-01T10:00:00Z"}, {{"2024-05-01T19:00:00Z", "2024-05-31T19:00:00Z", 1}}},
        GroupingCase{"BoughtAgainWhileRunning",
                     {"2024-05-01T10:00:00Z", "2024-05-20T00:00:00Z"},
                     {{"2024-05-01T19:00:00Z", "2024-06-30T19:00:00Z", 2}}},
        GroupingCase{"BoughtAfterTheEnd",
                     {"2024-05-01T10:00:00Z", "2024-05-20T00:00:00Z", "2024-07-05T00:00:00Z"},
                     {{"2024-05-01T19:00:00Z", "2024-06-30T19:00:00Z", 2}, {"2024-07-05T19:00:00Z", "2024-08-04T19:00:00Z", 1}}},
        GroupingCase{"BoughtExactlyAtTheEnd",
                     {"2024-05-01T10:00:00Z", "2024-05-31T19:00:00Z"},
                     {{"2024-05-01T19:00:00Z", "2024-05-31T19:00:00Z", 1}, {"2024-06-01T19:00:00Z", "2024-07-01T19:00:00Z", 1}}},
        GroupingCase{"ThreeExtensions",
                     {"2024-05-01T10:00:00Z", "2024-05-20T00:00:00Z", "2024-06-15T00:00:00Z"},
                     {{"2024-05-01T19:00:00Z", "2024-07-30T19:00:00Z", 3}}},
        GroupingCase{"GivenOutOfOrder",
                     {"2024-07-05T00:00:00Z", "2024-05-20T00:00:00Z", "2024-05-01T10:00:00Z"},
                     {{"2024-05-01T19:00:00Z", "2024-06-30T19:00:00Z", 2}, {"2024-07-05T19:00:00Z", "2024-08-04T19:00:00Z", 1}}}));

class LoginPackSession : public ::testing::Test {
protected:
    // One group extended once: 2024-05-01T19:00Z to 2024-06-30T19:00Z.
    LoginPack pack_{"pack-30", {Deed("2024-05-01T10:00:00Z"), Deed("2024-05-20T00:00:00Z")}};
};

TEST_F(LoginPackSession, DaysCountFromTheGroupStartInPeriodsOfThirty) {
    struct Case {
        const char* now;
        int day;
    };
    // The day is the number of whole 24-hour spans since the group start, modulo 30. 30 May 19:00
    // is 29 spans in and gives 29; 31 May 19:00 is 30 spans in and starts again at 0. The day
    // changes at the reset time, not at midnight.
    const Case cases[] = {{"2024-05-01T19:00:00Z", 0},  {"2024-05-02T18:59:59Z", 0}, {"2024-05-02T19:00:00Z", 1},
                          {"2024-05-30T19:00:00Z", 29}, {"2024-05-31T18:59:59Z", 29}, {"2024-05-31T19:00:00Z", 0},
                          {"2024-06-30T18:59:59Z", 29}};
    for (const auto& c : cases) EXPECT_EQ(pack_.GetDay(At(c.now)), c.day) << c.now;
    EXPECT_EQ(Iso(pack_.GetEndAt(At("2024-06-01T00:00:00Z"))), "2024-06-30T19:00:00Z");
}

TEST_F(LoginPackSession, AtTheEndTheGroupHasExpired) {
    const auto end = At("2024-06-30T19:00:00Z");
    // One tick before the end the group is in session and not expired; at the end it is the
    // reverse, so the two states neither overlap nor leave a gap.
    EXPECT_TRUE(pack_.InSession(end - Ticks{1}));
    EXPECT_TRUE(pack_.GetExpiredGroups(end - Ticks{1}).empty());
    EXPECT_FALSE(pack_.InSession(end));
    ASSERT_EQ(pack_.GetExpiredGroups(end).size(), 1u);
    EXPECT_EQ(pack_.GetExpiredGroups(end)[0].EndAt(), end);
    EXPECT_FALSE(pack_.InSession(At("2024-05-01T18:59:59Z")));
}

TEST_F(LoginPackSession, OutsideASessionThereIsNoDay) {
    // Both sides are covered: here the group has ended, and below it has not yet begun. Callers
    // should ask InSession first.
    EXPECT_THROW((void)pack_.GetDay(At("2024-07-01T00:00:00Z")), InvalidOperationException);
    EXPECT_THROW((void)pack_.GetEndAt(At("2024-04-01T00:00:00Z")), InvalidOperationException);
}

TEST(LoginPackGroup, AsAnEventSchedule) {
    LoginPackGroup group;
    EXPECT_TRUE(group.Deeds().empty());
    EXPECT_TRUE(group.TryAdd(Deed("2024-05-01T10:00:00Z")));
    // The first deed makes the group end on 31 May 19:00, so a purchase on 1 June is too late. A
    // refused deed leaves the group unchanged.
    EXPECT_FALSE(group.TryAdd(Deed("2024-06-01T00:00:00Z")));
    EXPECT_EQ(group.Deeds().size(), 1u);
    const auto schedule = group.ToEventSchedule();
    EXPECT_EQ(schedule.StartAt, group.StartAt());
    EXPECT_EQ(schedule.EndAt, group.EndAt());
    // A pack has no extra time after its end, so it closes at that same moment.
    EXPECT_EQ(schedule.CloseAt, group.EndAt());
    EXPECT_TRUE(schedule.LoginBonusId.empty());
}

}  // namespace
}  // namespace Orvik::SharedModels
