/*
 * Checks how ItemGranter answers and stores a grant when the player may already hold what is
 * granted. A table of cases pairs held and granted ids with the expected answer for each id, and
 * each case is compared with the response, the crystal balance and the inventory, so that answer
 * and storage cannot drift apart. A second test makes a grant fail halfway and looks for traces of
 * it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

constexpr const char* kAshSkin = "0f917073-29b9-4787-8d46-c27503a9d8cb";       // SS, series "Ash"
constexpr const char* kFestivalSkin = "67904392-a3fd-4df8-8583-6a39899d481d";  // S, series "SummerFestival"

// What one granted line answers.
struct Expected {
    std::vector<std::string> granted;                        // GrantedItemIds
    std::vector<std::pair<std::string, int>> crystals;       // ConvertedItemId, Amount
    std::vector<std::pair<std::string, std::vector<std::string>>> skins;  // ItemId, Series
};

// ItemGranter over the shipped seed: held characters and skins turn into crystals by the seed's
// "RedeemCrystalAmounts", series skins answer their series.
class ItemGranterTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("granted");
    }
    // Each call works in a session of its own, and what it grants is written by Commit. When Grant
    // throws, Commit is not reached and the exception comes out to the test.
    SharedModels::GrantedItemsResponse GrantNow(const std::vector<std::string>& ids) {
        SharedModels::GrantedItemsResponse response;
        Service().RunServer([&](ServerApi& s) {
            FunctionSession session(s, player.id);
            response = ItemGranter(session).Grant(player.id, ids, "Test", {});
            session.Commit();
        });
        return response;
    }
    // A player without any crystals may have no "RC" entry, which counts as 0.
    std::int64_t Crystals() {
        auto balances = Balances(player);
        return balances.contains("RC") ? balances.at("RC") : 0;
    }
    TestPlayer player;
};

TEST_F(ItemGranterTest, HeldCharactersAndSkinsBecomeCrystalsAndSeriesSkinsAnswerTheirSeries) {
    struct Case {
        const char* name;
        std::vector<std::string> held, grant;
        // One entry for each id in `grant`, in the same order.
        std::vector<Expected> results;
        std::int64_t crystals;
    };
    // The amounts follow rarity: 100 for SS, 50 for the S festival skin, 10 for the plain skin. In
    // the case with two of the same character the player holds none at first; the first copy is
    // granted, and it already makes the second a duplicate worth 100, although nothing has been
    // committed yet.
    const std::vector<Case> cases = {
        {"a new character goes into the inventory", {}, {Seed::Onibi}, {{{Seed::Onibi}, {}, {}}}, 0},
        {"a held character is worth its SS amount", {Seed::Onibi}, {Seed::Onibi}, {{{}, {{Seed::Onibi, 100}}, {}}}, 100},
        {"a held skin is worth its rarity's amount", {Seed::OnibiSkin}, {Seed::OnibiSkin},
         {{{}, {{Seed::OnibiSkin, 10}}, {}}}, 10},
        {"a held series skin answers crystals, not its series", {kFestivalSkin}, {kFestivalSkin},
         {{{}, {{kFestivalSkin, 50}}, {}}}, 50},
        {"a new series skin answers its series", {}, {kAshSkin}, {{{kAshSkin}, {}, {{kAshSkin, {kAshSkin}}}}}, 0},
        {"the second of one call's two is converted", {}, {Seed::Aoi, Seed::Aoi},
         {{{Seed::Aoi}, {}, {}}, {{}, {{Seed::Aoi, 100}}, {}}}, 100},
        {"a portable item is granted again", {Seed::SmokeCharm}, {Seed::SmokeCharm}, {{{Seed::SmokeCharm}, {}, {}}}, 0},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.name);
        // A player for each case keeps inventories and balances apart, so every case starts with
        // no crystals.
        player = NewPlayer("granted-" + std::to_string(n));
        for (const auto& id : c.held) Grant(player, id);
        // Taken after the held items are given. Looking at the first id is enough because no case
        // grants two different ids.
        const auto before = ItemCount(player, c.grant.front());
        const auto response = GrantNow(c.grant);

        ASSERT_EQ(response.Results.size(), c.results.size());
        std::size_t instances = 0;
        std::uint32_t answeredCrystals = 0;
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            const auto& detail = response.Results[i];
            const auto& expected = c.results[i];
            EXPECT_EQ(detail.GrantedItemIds, expected.granted) << i;
            // Holds for every row, whether the id ended up as an item or as crystals.
            EXPECT_EQ(detail.ExpandedItemIds, std::vector<std::string>{c.grant[i]}) << "a converted id is still drawn";
            std::vector<std::pair<std::string, int>> crystals;
            for (const auto& crystal : detail.GrantedRedeemCrystals) crystals.emplace_back(crystal.ConvertedItemId, crystal.Amount);
            EXPECT_EQ(crystals, expected.crystals) << i;
            std::vector<std::pair<std::string, std::vector<std::string>>> skins;
            for (const auto& skin : detail.GrantedSkins) {
                EXPECT_EQ(skin.ConvertedItemId, skin.ItemId);
                skins.emplace_back(skin.ItemId, skin.Series);
            }
            EXPECT_EQ(skins, expected.skins) << i;
            instances += expected.granted.size();
        }
        // The currency may be absent when nothing was converted, and the total then stays 0.
        if (auto it = response.Granted.VirtualCurrencies.find("RC"); it != response.Granted.VirtualCurrencies.end())
            answeredCrystals = it->second;
        EXPECT_EQ(answeredCrystals, c.crystals);
        EXPECT_EQ(Crystals(), c.crystals);
        // A held character stays at 1 + 0, while the portable charm goes to 1 + 1.
        EXPECT_EQ(ItemCount(player, c.grant.front()), before + instances);
        std::size_t counted = 0;
        for (const auto& item : response.Granted.Items) counted += item.Amount;
        EXPECT_EQ(counted, instances) << "a converted item is not counted as granted";
    }
}

TEST_F(ItemGranterTest, ARarityTheAmountsLackFailsTheGrantWithNothingWritten) {
    // The table now lacks "S", the rarity of the festival skin, so a duplicate of that skin has no
    // amount.
    SetTitleData(GameTables::kRedeemCrystalAmountsKey, nlohmann::json{{"N", 10}, {"SS", 100}}.dump());
    Grant(player, kFestivalSkin);
    // The new character comes first and could be granted by itself; the failure on the second id
    // must take it back too.
    EXPECT_THROW(GrantNow({Seed::Onibi, kFestivalSkin}), std::logic_error);
    EXPECT_EQ(ItemCount(player, Seed::Onibi), 0u);
    // The copy held beforehand is neither lost nor doubled.
    EXPECT_EQ(ItemCount(player, kFestivalSkin), 1u);
    EXPECT_EQ(Crystals(), 0);
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
