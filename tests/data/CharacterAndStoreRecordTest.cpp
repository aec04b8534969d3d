/*
 * Checks the small character and store records mostly by parsing short JSON texts and reading the
 * members back. The cases settle the edges a caller depends on: which phase a boundary instant
 * belongs to, how member names are matched, and which parts of a store item may be left out.
 */
#include <gtest/gtest.h>

#include "src/data/Json.h"
#include "src/data/ScenarioStatus.h"
#include "src/data/SkillSlotStatus.h"
#include "src/data/StoreItemCustomData.h"
#include "src/data/StoreItemStockStatus.h"
#include "src/data/TrialCharacter.h"

namespace Orvik::SharedModels {
namespace {

TEST(TrialCharacter, PhasesAtTheBoundaries) {
    const auto trial = Json::Parse<TrialCharacter>(
        R"({"CharacterId": "c1", "StartAt": "2024-05-01T00:00:00Z", "EndAt": "2024-05-08T00:00:00Z"})");
    // One tick either side of a boundary shows that the session is half-open: StartAt already
    // belongs to it, while EndAt counts as ended. Exactly one of the three phases is meant to hold
    // at any instant.
    const auto before = trial.StartAt - Ticks{1};
    EXPECT_TRUE(trial.Preparing(before));
    EXPECT_FALSE(trial.InSession(before));
    EXPECT_TRUE(trial.InSession(trial.StartAt));
    EXPECT_FALSE(trial.Preparing(trial.StartAt));
    EXPECT_TRUE(trial.InSession(trial.EndAt - Ticks{1}));
    EXPECT_FALSE(trial.InSession(trial.EndAt));
    EXPECT_TRUE(trial.Ended(trial.EndAt));
    EXPECT_FALSE(trial.Ended(trial.EndAt - Ticks{1}));
}

// Names match whatever their case, for both members.
TEST(ScenarioStatus, MemberNamesInAnyLetterCase) {
    const auto statuses = Json::Parse<std::vector<ScenarioStatus>>(
        R"([{"id": "sc1", "isread": true}, {"ID": "sc2", "IsRead": false}, {"Id": "sc3", "ISREAD": true}])");
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[0].Id, "sc1");
    EXPECT_TRUE(statuses[0].IsRead);
    EXPECT_EQ(statuses[1].Id, "sc2");
    EXPECT_TRUE(statuses[2].IsRead);
    // An object where a list is expected reads as an empty list instead of raising.
    EXPECT_TRUE(Json::Parse<std::vector<ScenarioStatus>>("{}").empty());
}

TEST(SkillSlotStatus, FewerThanFourIdsAreKeptAsStored) {
    // The list is not padded to four and the empty id is not dropped, so code that indexes slots
    // has to check the size first. This type lives in SharedModel, not in SharedModels like its
    // neighbours.
    const auto slots = Json::Parse<SharedModel::SkillSlotStatus>(R"({"CharacterId": "c1", "SkillIds": ["dash", ""]})");
    EXPECT_EQ(slots.SkillIds, (std::vector<std::string>{"dash", ""}));
}

// Absent parts stay empty optionals, which callers can tell apart from a present part holding
// default values.
TEST(StoreItemCustomData, TermAndStockMayBeAbsent) {
    const auto plain = Json::Parse<StoreItemCustomData>(R"({"Platform": ""})");
    EXPECT_FALSE(plain.Schedule.has_value());
    EXPECT_FALSE(plain.StockPerUser.has_value());
    EXPECT_FALSE(plain.ExchangeItems.has_value());
    const auto limited = Json::Parse<StoreItemCustomData>(
        R"({"Schedule": {"StartAt": "2024-05-01T00:00:00+09:00", "EndAt": "2024-06-01T00:00:00+09:00"},
            "StockPerUser": {"Id": "stock-1", "Count": 3}, "Platform": "iOS"})");
    ASSERT_TRUE(limited.Schedule.has_value());
    // The schedule becomes UTC on reading: midnight on 1 May at +09:00 is 15:00 on 30 April.
    EXPECT_EQ(FormatIsoDateTime(limited.Schedule->StartAt), "2024-04-30T15:00:00Z");
    EXPECT_EQ(limited.StockPerUser->Count, 3);
    EXPECT_EQ(limited.Platform, "iOS");
}

TEST(StoreItemStockStatus, IncrementCountsOnePurchase) {
    auto status = Json::Parse<StoreItemStockStatus>(R"({"StoreStockId": "stock-1", "PurchaseCount": 2})");
    status.Increment();
    EXPECT_EQ(status.PurchaseCount, 3);
}

}  // namespace
}  // namespace Orvik::SharedModels
