/*
 * Checks that the lottery list of the title data is read into models and survives being written
 * and read again, and that the cost resource keeps its four amounts apart. The JSON above the
 * tests holds one lottery with nearly everything filled in and one with only an id, so the same
 * text covers both full reading and the defaults for absent members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/data/Json.h"
#include "src/models/LotteryCostResource.h"
#include "src/models/LotteryModel.h"

namespace Orvik {
namespace {

// Title data "Lotteries" as the backend holds it.
constexpr const char* Lotteries = R"([
  {
    "LotteryId": "standard",
    "Image": {"ja": "Banners/Standard"},
    "DisplayName": {"ja": "常設ガチャ"},
    "InformationUrl": {"ja": "https://example.invalid/standard"},
    "StartAt": "2024-06-01T10:00:00+09:00",
    "EndAt": "2024-07-01T00:00:00Z",
    "DisplayOrder": 2,
    "Guarantees": [{"Count": 10, "ItemId": "guaranteed", "GuaranteesRarityTypes": ["SR", "SSR"]}],
    "MasterLotteryPods": [
      {"LotteryPodId": "single", "ItemId": "pod-1", "DrawCount": 1, "LimitedCounts": 0, "LimitedType": "Permanent",
       "Costs": [{"CostType": "ItemId", "CostTypeDetail": "ticket", "CostAmount": 1},
                 {"CostType": "CurrencyCode", "CostTypeDetail": "PS", "CostAmount": 30}]},
      {"LotteryPodId": "ten", "ItemId": "pod-10", "DrawCount": 10, "LimitedCounts": 1, "LimitedType": "Daily",
       "Costs": [{"CostType": "CurrencyCode", "CostTypeDetail": "TS", "CostAmount": 300}]}
    ],
    "LineUps": [{"LineUpId": "main", "DisplayName": {"ja": "排出一覧"}, "DisplayOrder": 1, "RandomTableId": "table-main"}],
    "PickUps": [{"ObjectId": "featured", "DisplayOrder": 1, "Description": {"ja": "注目"}}]
  },
  {"LotteryId": "bare"}
])";

TEST(LotteryModel, ReadsTheLotteriesOfTitleData) {
    const auto lotteries = Json::Parse<std::vector<LotteryModel>>(Lotteries);
    ASSERT_EQ(lotteries.size(), 2u);
    const auto& standard = lotteries[0];
    EXPECT_EQ(standard.DisplayName.at("ja"), "常設ガチャ");
    // The text gives 10:00 at +09:00, which is nine hours ahead of UTC, so the stored start is
    // 01:00 UTC on the same day.
    EXPECT_EQ(standard.StartAt, ParseIsoDateTime("2024-06-01T01:00:00Z"));  // held in UTC
    EXPECT_EQ(standard.EndAt, ParseIsoDateTime("2024-07-01T00:00:00Z"));
    EXPECT_EQ(standard.DisplayOrder, 2);
    EXPECT_EQ(standard.Guarantees.at(0).GuaranteesRarityTypes, (std::vector<std::string>{"SR", "SSR"}));
    EXPECT_EQ(standard.LineUps.at(0).RandomTableId, "table-main");
    EXPECT_EQ(standard.PickUps.at(0).Description.at("ja"), "注目");

    ASSERT_EQ(standard.MasterLotteryPods.size(), 2u);
    const auto& single = standard.MasterLotteryPods[0];
    EXPECT_EQ(single.DrawCount, 1);
    // Fatal on a wrong size, because the lines after it index into the list directly.
    ASSERT_EQ(single.Costs.size(), 2u);
    // Costs keep the order of the JSON array: one ticket first, then 30 of the currency "PS".
    EXPECT_EQ(single.Costs[0].CostType, "ItemId");
    EXPECT_EQ(single.Costs[0].CostTypeDetail, "ticket");
    EXPECT_EQ(single.Costs[1].CostType, "CurrencyCode");
    EXPECT_EQ(single.Costs[1].CostTypeDetail, "PS");
    EXPECT_EQ(single.Costs[1].CostAmount, 30);
    const auto& ten = standard.MasterLotteryPods[1];
    EXPECT_EQ(ten.LimitedCounts, 1);
    EXPECT_EQ(ten.LimitedType, "Daily");
    EXPECT_EQ(ten.Costs.at(0).CostAmount, 300);

    const auto& bare = lotteries[1];
    // Only the id is present in this entry, so the start falls back to the minimum date, the lists
    // and texts are empty and the order is 0.
    EXPECT_EQ(bare.StartAt, DateTimeMin);
    EXPECT_TRUE(bare.DisplayName.empty());
    EXPECT_TRUE(bare.MasterLotteryPods.empty());
    EXPECT_EQ(bare.DisplayOrder, 0);
}

TEST(LotteryModel, WritesWhatItReads) {
    const auto lotteries = Json::Parse<std::vector<LotteryModel>>(Lotteries);
    // The first dump is the reference, not the source text, since the start was written there with
    // an offset and is held in UTC. A member that is written but not read back would make the two
    // dumps differ.
    EXPECT_EQ(Json::Dump(Json::Parse<std::vector<LotteryModel>>(Json::Dump(lotteries))), Json::Dump(lotteries));
}

TEST(LotteryCostResource, HoldsThePurseInCreationOrder) {
    // Four different amounts make any swap of constructor parameters visible, and since the object
    // is constexpr such a swap already stops the build at the static_assert.
    constexpr LotteryCostResource purse(1, 2, 3, 4);
    static_assert(purse.RedeemStoneNum() == 1 && purse.PaidStoneNum() == 2 && purse.FreeStoneNum() == 3 &&
                  purse.TicketNum() == 4);
    EXPECT_EQ(purse, LotteryCostResource(1, 2, 3, 4));
}

}  // namespace
}  // namespace Orvik
