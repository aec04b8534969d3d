/*
 * Checks a battle pass model built from a definition, a master record, the player's status and a
 * schedule. The fixture writes the title text and the master record, looks the record up once, and
 * each test then builds passes from it that differ only in level and premium. The tests cover the
 * top level, the origin of each field and the borders of the schedule.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/models/BattlePassModel.h"
#include "tests/models/ModelFixture.h"

namespace Orvik {
namespace {

using namespace std::chrono;
using Testing::ModelFixture;

class BattlePassModelTest : public ModelFixture {
protected:
    // The order matters: the record must be indexed before Lookup can find it by its id.
    void SetUp() override {
        ModelFixture::SetUp();
        // The record's title names this table and entry, so DisplayTitle has to end at the text
        // written here.
        Write("Resources/Localization/TestSeason_ja.json", {{"entries", {{"Pass01", "第一期"}}}});
        Index("BattlePassMasterDataRepositoryIndex",
              {{"Pass01", Record("Pass01", {{"$type", "BattlePassMasterData"},
                                            {"id", "Pass01"},
                                            {"title", {{"table", "TestSeason"}, {"entry", "Pass01"}}},
                                            {"logoSprite", {{"table", "TestSeasonAssets"}, {"entry", "Pass01_Logo"}}}})}});
        master = Lookup<MasterData::BattlePassMasterDataRepository>("Pass01");
    }

    // A pass of 30 normal levels whose exp table ends at 50.
    BattlePassModel Pass(int level, bool premium) {
        // The level is stored unchecked, so a test can go past the top, as with 31 of 30.
        SharedModels::BattlePassStatus status = SharedModels::BattlePassStatus::Create("Pass01");
        status.Level = level;
        return BattlePassModel({"Pass01", 30, "premium-item"}, master, status, false, premium, premium ? 50 : 30, schedule);
    }

    std::shared_ptr<const MasterData::BattlePassMasterData> master;
    // The pass ends on July 1 but closes on July 8; in the week between it is ended and not yet
    // closed.
    SharedModels::EventSchedule schedule{"Season01", "Pass01", "", "", ParseIsoDateTime("2024-06-01T00:00:00Z"),
                                         ParseIsoDateTime("2024-07-01T00:00:00Z"), ParseIsoDateTime("2024-07-08T00:00:00Z")};
};

TEST_F(BattlePassModelTest, LevelMaxAtAndAboveTheTopThePlayerCanReach) {
    // Without premium the top is 30: 29 is below it, 30 reaches it and 31 still counts as the
    // maximum.
    EXPECT_FALSE(Pass(29, false).IsLevelMax());
    EXPECT_TRUE(Pass(30, false).IsLevelMax());
    EXPECT_TRUE(Pass(31, false).IsLevelMax());
    // The premium pass raises the top to the exp table's, so the same level is no longer the top.
    EXPECT_FALSE(Pass(30, true).IsLevelMax());
    EXPECT_TRUE(Pass(50, true).IsLevelMax());
}

TEST_F(BattlePassModelTest, TakesItsFieldsFromTheDefinitionAndTheMasterRecord) {
    auto pass = Pass(3, true);
    EXPECT_EQ(pass.Id(), "Pass01");
    EXPECT_EQ(pass.NormalPassMaxLevel(), 30);
    EXPECT_EQ(pass.MaxLevel(), 50);
    EXPECT_EQ(pass.PremiumPassItemId(), "premium-item");
    EXPECT_TRUE(pass.Premium());
    EXPECT_EQ(pass.Status().Level, 3);
    EXPECT_EQ(pass.DisplayTitle(), "第一期");
    EXPECT_EQ(pass.LogoSprite(), nullptr);  // no asset table "TestSeasonAssets" ships
    EXPECT_FALSE(pass.NewReleased());
    pass.SetNewReleased(true);
    EXPECT_TRUE(pass.NewReleased());
    // A null master record is refused in the constructor, so a model that exists has had a record.
    EXPECT_THROW(BattlePassModel({"Pass01", 30, ""}, nullptr, {}, false, false, 30, schedule), std::invalid_argument);
}

// Start is inclusive and end exclusive for InSession; Ended and Closed turn true at the very
// instant of EndAt and CloseAt.
TEST_F(BattlePassModelTest, ScheduleTestsAtTheirEdges) {
    const auto pass = Pass(1, false);
    EXPECT_FALSE(pass.InSession(schedule.StartAt - seconds{1}));
    EXPECT_TRUE(pass.InSession(schedule.StartAt));
    EXPECT_FALSE(pass.InSession(schedule.EndAt));
    EXPECT_TRUE(pass.Ended(schedule.EndAt));
    EXPECT_FALSE(pass.Closed(schedule.EndAt));
    EXPECT_TRUE(pass.Closed(schedule.CloseAt));
}

}  // namespace
}  // namespace Orvik
