/*
 * Checks how lottery results become stage records, how rank-up lowers the level a record shows,
 * and how a scene token picks its staging from those records. Data runs from GrantedDetail through
 * GachaStageItemModelFactory to records, then, together with a balance lookup, through
 * GachaStageSceneTokenFactory to a token. A lowered record keeps its own level beside the
 * override, and the staging and pick-up checks pass over it. Chance comes from one shared random
 * stream, so the tests seed it before the call or use probabilities 0 and 1 to force the outcome.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/math/Random.h"
#include "src/gacha/stage/GachaStageItemModelFactory.h"
#include "src/gacha/stage/GachaStageSceneTokenFactory.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "tests/repositories/RepositoryFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::GachaStage::Testing {
namespace {

using MasterData::Rarity;
using SharedModels::GrantedDetail;
using SharedModels::GrantedRedeemCrystal;
using SharedModels::GrantedSkin;
using namespace Orvik::Testing::Shipped;
using Level = GachaStageItemLevel;
using Models = GachaStageItemModelFactory::Models;

// Five rarities fold into three levels, so a level does not tell the rarity: N and R both give R,
// SS and UR both give SSR.
const GachaStageItemModelFactory::LevelMap kLevels{
    {Rarity::N, Level::R}, {Rarity::R, Level::R}, {Rarity::S, Level::SR}, {Rarity::SS, Level::SSR}, {Rarity::UR, Level::SSR}};

// Stands in for the currency repository with balances a test can edit. Get reads the public map at
// call time, so a change made after the factory is injected still shows.
class FixedBalances : public Repository::ICurrencyRepository {
public:
    Platform::Async::Task<std::map<std::string, std::int32_t>> Get() override { co_return balances; }
    std::map<std::string, std::int32_t> balances{{"RC", 42}, {"PS", 0}};
};

// Builds a record without any repository. Rarity stays N unless given, whatever the level, and
// each call allocates its own id array, so two calls with the same ids never share one.
std::shared_ptr<GachaStageItemModel> Record(Level level, std::vector<std::string> ids = {}, Rarity rarity = Rarity::N) {
    return std::make_shared<GachaStageItemModel>(std::make_shared<const std::vector<std::string>>(std::move(ids)), "item", rarity, level,
                                                 true, 1, 0, nullptr, false, nullptr, nullptr, false, nullptr);
}

// The draw's records built from the shipped catalog and master data.
class GachaStageItemModelTest : public Repository::Testing::RepositoryFixture {
protected:
    // Every call gives a fresh factory over the fixture's repositories. The default rank-up has
    // zero steps, so levels stay as the rarity map sets them unless a test asks for falls.
    std::shared_ptr<GachaStageItemModelFactory> Factory(RankUpSettings rankUp = {0.0f, 0}) {
        auto factory = std::make_shared<GachaStageItemModelFactory>();
        factory->Inject(Get<Repository::ICatalogRepository>(), Get<MasterData::SkillMasterDataRepository>(),
                        Get<MasterData::CharacterSkinMasterDataRepository>(), Get<Repository::StoreModelFactory>(), rankUp, kLevels);
        return factory;
    }
};

TEST_F(GachaStageItemModelTest, OneResultBecomesOneRecordAsItsItemsSay) {
    // This id ties a granted skin to GrantedItemIds: the skin counts as new only when its
    // converted id is listed there, which is the sole difference between pairOwned and pairNew.
    const std::string festivalConverted = "converted-festival";
    struct Case {
        const char* name;
        GrantedDetail result;
        std::string itemId;
        Rarity rarity;
        Level level;
        std::int32_t quantity;
        bool isNew;
        std::int32_t reduceStone;
        bool hasVariation;
    };
    // Two crystal grants for the same item are summed, 50 + 25 = 75, and their presence makes the
    // record not new.
    GrantedDetail duplicate;
    duplicate.ExpandedItemIds = {kAoi};
    duplicate.GrantedRedeemCrystals = {GrantedRedeemCrystal{50, kAoi}, GrantedRedeemCrystal{25, kAoi}};
    GrantedDetail seriesSkin;
    seriesSkin.ExpandedItemIds = {kAoiFestival};
    seriesSkin.GrantedSkins = {GrantedSkin{{kAoiFestival}, kAoiFestival, festivalConverted}};
    GrantedDetail pairOwned = seriesSkin;
    pairOwned.ExpandedItemIds = {kAoi, kAoiFestival};
    GrantedDetail pairNew = pairOwned;
    pairNew.GrantedItemIds = {festivalConverted};
    // The expected item shows which id represents a mixed result: the skin wins over its
    // character, and the character wins over a portable item even when the item comes first. For
    // three portable items the first id stands for the record and all three count, giving quantity
    // 3. An unknown id is passed over as long as another one is known.
    const std::vector<Case> cases = {
        {"a character alone", GrantedDetail{.ExpandedItemIds = {kAoi}}, kAoi, Rarity::SS, Level::SSR, 1, true, 0, false},
        {"a duplicate turned into crystals", duplicate, kAoi, Rarity::SS, Level::SSR, 1, false, 75, false},
        {"three portable items", GrantedDetail{.ExpandedItemIds = {kSmokeCharm, kSmokeCharm, kLuckyBell}}, kSmokeCharm, Rarity::N,
         Level::R, 3, false, 0, false},
        {"a skin of a series", seriesSkin, kAoiFestival, Rarity::S, Level::SR, 1, false, 0, true},
        {"a character and its skin, the skin owned", pairOwned, kAoiFestival, Rarity::S, Level::SR, 1, false, 0, true},
        {"a character and its skin, the skin new", pairNew, kAoiFestival, Rarity::S, Level::SR, 1, true, 0, true},
        {"a character and an item", GrantedDetail{.ExpandedItemIds = {kLuckyBell, kAoi}}, kAoi, Rarity::SS, Level::SSR, 1, true, 0,
         false},
        {"an id the catalog lacks", GrantedDetail{.ExpandedItemIds = {"no-such-item", kAoi}}, kAoi, Rarity::SS, Level::SSR, 1, true, 0,
         false},
    };
    auto factory = Factory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Await(factory->Create(c.result));
        ASSERT_TRUE(model);
        // The record keeps the full id list as received, including repeats and the id the catalog
        // lacks; only ItemId is narrowed to one.
        EXPECT_EQ(*model->CatalogIds(), c.result.ExpandedItemIds);
        EXPECT_EQ(model->ItemId(), c.itemId);
        EXPECT_EQ(model->Rarity(), c.rarity);
        EXPECT_EQ(model->ItemLevel(), c.level);
        EXPECT_EQ(model->quantity(), c.quantity);
        EXPECT_EQ(model->IsNew(), c.isNew);
        EXPECT_EQ(model->reduceStone(), c.reduceStone);
        EXPECT_EQ(model->HasVariation(), c.hasVariation);
        // VariationMasters is null, not an empty list, when the record has no variation, so
        // callers can test either one.
        EXPECT_EQ(model->VariationMasters() != nullptr, c.hasVariation);
        ASSERT_TRUE(model->MasterData());
        EXPECT_EQ(model->MasterData()->Id(), c.itemId);
        // The granted skin exists only for variation records, hence the guard. In the pair cases
        // it is still the festival skin although the character's id comes first.
        if (c.hasVariation) {
            ASSERT_TRUE(model->grantedVariationMasterData());
            EXPECT_EQ(model->grantedVariationMasterData()->Id(), kAoiFestival);
            ASSERT_EQ(model->VariationMasters()->size(), 1u);
        }
        EXPECT_FALSE(model->IsOverrodeItemLevel());
    }
}

TEST_F(GachaStageItemModelTest, AResultWithNothingTheCatalogKnowsFailsTheDraw) {
    SharedModels::LotteryResponse response;
    // The first result is good and the second has only an unknown id. One such result fails the
    // whole draw instead of being dropped, so a successful draw has as many records as results.
    response.Results = {GrantedDetail{.ExpandedItemIds = {kAoi}}, GrantedDetail{.ExpandedItemIds = {"no-such-item"}}};
    EXPECT_TRUE(Failure(Factory()->Create(response)));
}

TEST_F(GachaStageItemModelTest, ADrawKeepsItsOrderAndRanksUpOverTheWholeDraw) {
    SharedModels::LotteryResponse response;
    response.Results = {GrantedDetail{.ExpandedItemIds = {kAoi}}, GrantedDetail{.ExpandedItemIds = {kAoiFestival}}};
    for (int i = 0; i < 8; ++i) response.Results.push_back(GrantedDetail{.ExpandedItemIds = {kAoi}});
    // Probability 1 makes each permitted fall certain, so the outcome needs no seed. The three
    // steps belong to the whole draw, not to each record.
    auto models = Await(Factory({1.0f, 3})->Create(response));
    ASSERT_EQ(models.size(), 10u);
    EXPECT_EQ(models[0]->ItemId(), kAoi);
    EXPECT_EQ(models[1]->ItemId(), kAoiFestival);
    // SSR falls twice, SR once: the three steps of the draw are spent.
    EXPECT_EQ(models[0]->ShownItemLevel(), Level::R);
    EXPECT_EQ(models[1]->ShownItemLevel(), Level::R);
    // These eight are SSR records that would fall too if any step were left.
    for (std::size_t i = 2; i < models.size(); ++i) EXPECT_FALSE(models[i]->IsOverrodeItemLevel()) << i;
}

// The numbers ApplyRankUp takes from the shared random stream, counted by replaying the seed.
int DrawsTaken(float next) {
    Platform::Math::Random::InitState(7);
    for (int n = 0; n < 64; ++n)
        if (Platform::Math::Random::value() == next) return n;
    return -1;
}

TEST(GachaStageRankUp, DrawsANumberAtEveryVisitUpToTheDrawsSteps) {
    struct Case {
        const char* name;
        RankUpSettings settings;
        std::vector<Level> levels;
        std::vector<Level> shown;
        int draws;
    };
    // A draw of a number and a fall are counted apart; only falls use up steps. In the revisit
    // case SSR falls to SR, then to R, then draws once more at R without falling, and the second
    // record draws once: 4 numbers for 2 falls. With one step, the first fall ends the walk before
    // the SSR record is visited, so 1 number is drawn.
    const std::vector<Case> cases = {
        {"no steps: nothing drawn", {1.0f, 0}, {Level::SSR, Level::SR}, {Level::SSR, Level::SR}, 0},
        {"R records draw but never fall", {1.0f, 3}, {Level::R, Level::R}, {Level::R, Level::R}, 2},
        {"a fall revisits the record", {1.0f, 3}, {Level::SSR, Level::R}, {Level::R, Level::R}, 4},
        {"the steps end the walk", {1.0f, 1}, {Level::SR, Level::SSR}, {Level::R, Level::SSR}, 1},
        {"probability 0 falls only on an exact 0", {0.0f, 3}, {Level::SSR, Level::SR}, {Level::SSR, Level::SR}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GachaStageItemModelFactory factory;
        // Rank-up works on the records passed in, so the four sources can be null here.
        factory.Inject(nullptr, nullptr, nullptr, nullptr, c.settings, kLevels);
        Models models;
        for (auto level : c.levels) models.push_back(Record(level));
        // Seeding must come directly before ApplyRankUp, and with the same seed DrawsTaken uses,
        // or the count would include other draws.
        Platform::Math::Random::InitState(7);
        factory.ApplyRankUp(models);
        // Read before DrawsTaken is called, since that function restarts the stream.
        const float next = Platform::Math::Random::value();
        EXPECT_EQ(DrawsTaken(next), c.draws);
        for (std::size_t i = 0; i < models.size(); ++i) {
            EXPECT_EQ(models[i]->ShownItemLevel(), c.shown[i]) << i;
            // A fall changes only the shown level; the level taken from the rarity must survive
            // it.
            EXPECT_EQ(models[i]->ItemLevel(), c.levels[i]) << i;
        }
    }
}

TEST_F(GachaStageItemModelTest, RecordsFromMastersLeaveOutAnUnknownKind) {
    auto skin = Await(Get<MasterData::CharacterSkinMasterDataRepository>()->Get(kAoiFestival));
    auto skills = Await(Get<MasterData::SkillMasterDataRepository>()->GetAll());
    // Guards the dereference of begin() below.
    ASSERT_FALSE(skills.empty());
    // The capture has to exist before Create runs, or the error would go unseen.
    Platform::Core::LogCapture log;
    // The skill sits between two usable masters, so the two records show that an unknown kind is
    // skipped with an error and does not stop the ones after it. Unlike a lottery draw, this
    // overload is not awaited.
    auto models = Factory()->Create({skin, *skills.begin(), skin->CharacterMasterData()});
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->Rarity(), Rarity::S);
    EXPECT_EQ(models[0]->quantity(), 1);
    EXPECT_TRUE(models[0]->IsNew());
    EXPECT_EQ(models[1]->Rarity(), Rarity::SS);
    EXPECT_EQ(models[1]->ItemLevel(), Level::SSR);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "Unknown master data type: SkillMasterData"));
}

TEST(GachaStageItemModelRecord, EqualityCopyAndTextCoverEveryMember) {
    auto ids = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"a", "b"});
    auto model = Record(Level::SSR);
    GachaStageItemModel a(ids, "item", Rarity::SS, Level::SSR, true, 1, 5, nullptr, false, nullptr, nullptr, false, nullptr);
    // The copy shares the id array with its source, which is why the two are equal at first.
    // Overriding the copy leaves the source untouched and is enough to make them differ.
    GachaStageItemModel copy = a;
    EXPECT_EQ(copy, a);
    copy.OverrideItemLevel(Level::SR);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy.OverrodeItemLevel(), Level::SR);
    // The same ids in another array are another record.
    GachaStageItemModel other(std::make_shared<const std::vector<std::string>>(*ids), "item", Rarity::SS, Level::SSR, true, 1, 5,
                              nullptr, false, nullptr, nullptr, false, nullptr);
    EXPECT_NE(other, a);
    const std::string text = copy.ToString();
    for (const char* member : {"CatalogIds = [a, b]", "ItemId = item", "Rarity = SS", "ItemLevel = SSR", "IsNew = True", "quantity = 1",
                               "reduceStone = 5", "MasterData = null", "HasVariation = False", "grantedVariationMasterData = null",
                               "VariationMasters = null", "HasAdditionalSKill = False", "AdditionalSkillMasterData = null",
                               "OverrodeItemLevel = SR", "IsOverrodeItemLevel = True"})
        EXPECT_NE(text.find(member), std::string::npos) << member << " in " << text;
    // A record that was never overridden prints 0 for the override, not the name of a level.
    EXPECT_NE(model->ToString().find("OverrodeItemLevel = 0"), std::string::npos);
}

// The token's staging choice.
class GachaStageSceneTokenTest : public GachaStageItemModelTest {
protected:
    // Rarity R has no entry in this map. All factories made in one test share the balances object,
    // so editing it affects factories made before and after.
    std::shared_ptr<GachaStageSceneTokenFactory> TokenFactory(float reverse, RankUpSettings rankUp = {0.0f, 0}) {
        auto factory = std::make_shared<GachaStageSceneTokenFactory>();
        factory->Inject(Factory(rankUp), balances,
                        {{Rarity::N, GachaStageGamingAnimationType::Normal},
                         {Rarity::S, GachaStageGamingAnimationType::Rare},
                         {Rarity::SS, GachaStageGamingAnimationType::HighRare},
                         {Rarity::UR, GachaStageGamingAnimationType::HighRare}},
                        reverse);
        return factory;
    }
    std::shared_ptr<FixedBalances> balances = std::make_shared<FixedBalances>();
};

TEST_F(GachaStageSceneTokenTest, StagingFollowsTheBestUnloweredItem) {
    GachaStageSceneTokenFactory factory;
    // S and UR are left out on purpose of the checks below: a best item of rarity S has nothing to
    // look up and throws std::out_of_range, while the UR record passes without error because it is
    // lowered.
    factory.Inject(nullptr, nullptr, {{Rarity::N, GachaStageGamingAnimationType::Normal}, {Rarity::SS, GachaStageGamingAnimationType::HighRare}},
                   0.1f);
    auto lowered = Record(Level::SSR, {}, Rarity::UR);
    lowered->OverrideItemLevel(Level::SR);
    EXPECT_EQ(factory.GetGamingAnimationType({lowered, Record(Level::SSR, {}, Rarity::SS)}), GachaStageGamingAnimationType::HighRare);
    // With every record lowered, or with none at all, the choice falls back to Normal.
    EXPECT_EQ(factory.GetGamingAnimationType({lowered}), GachaStageGamingAnimationType::Normal);
    EXPECT_EQ(factory.GetGamingAnimationType({}), GachaStageGamingAnimationType::Normal);
    EXPECT_THROW(factory.GetGamingAnimationType({Record(Level::SR, {}, Rarity::S)}), std::out_of_range);

    LotteryModel lottery;
    lottery.PickUps = {PickUps{.ObjectId = "pick"}};
    // Holds a matching id but is lowered, so it does not count as a pick-up. The next checks turn
    // true only through the second record.
    auto loweredPick = Record(Level::SSR, {"pick"});
    loweredPick->OverrideItemLevel(Level::SR);
    EXPECT_FALSE(GachaStageSceneTokenFactory::CheckHasPickUpItem({loweredPick, Record(Level::R, {"other"})}, lottery));
    // The match is on the second id, so the whole list is searched and not just its first entry.
    EXPECT_TRUE(GachaStageSceneTokenFactory::CheckHasPickUpItem({loweredPick, Record(Level::R, {"x", "pick"})}, lottery));
    // Ids are compared with case, so "Pick" does not match "pick".
    EXPECT_FALSE(GachaStageSceneTokenFactory::CheckHasPickUpItem({Record(Level::R, {"Pick"})}, lottery));
    EXPECT_FALSE(GachaStageSceneTokenFactory::CheckHasPickUpItem({Record(Level::R, {"pick"})}, LotteryModel{}));
}

TEST_F(GachaStageSceneTokenTest, APickUpOfTheShippedLotteryTakesTheReverseTurnOrOpensWithIt) {
    LotteryModel lottery;
    lottery.LotteryId = "PortableLottery";
    lottery.PickUps = {PickUps{.ObjectId = kSmokeCharm}};
    SelectPodData pod{MasterLotteryPods{.LotteryPodId = "PortableLottery_1"}, Cost{"CurrencyCode", "GD", 300}};
    SharedModels::LotteryResponse pickUp;
    pickUp.Results = {GrantedDetail{.ExpandedItemIds = {kSmokeCharm}}};
    SharedModels::LotteryResponse plain;
    plain.Results = {GrantedDetail{.ExpandedItemIds = {kLuckyBell}}};
    struct Case {
        const char* name;
        float reverse;
        const SharedModels::LotteryResponse* response;
        GachaStageGamingAnimationType type;
        bool reverseTurn;
    };
    // The reverse probability splits pick-up draws between two stagings that exclude each other: 0
    // gives the reverse turn with the Normal opening, 1 gives the PickUp opening without the turn.
    // The plain draw uses 0 as well, which shows that the turn needs a pick-up and not just the
    // probability.
    const std::vector<Case> cases = {
        {"probability 0: always the reverse turn", 0.0f, &pickUp, GachaStageGamingAnimationType::Normal, true},
        {"probability 1: always the pick-up opening", 1.0f, &pickUp, GachaStageGamingAnimationType::PickUp, false},
        {"no pick-up: never either", 0.0f, &plain, GachaStageGamingAnimationType::Normal, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Math::Random::InitState(11);
        auto token = Await(TokenFactory(c.reverse)->Create(*c.response, lottery, pod));
        ASSERT_TRUE(token);
        EXPECT_EQ(token->AnimationType(), c.type);
        EXPECT_EQ(token->HasChangePlayingStage(), c.reverseTurn);
        // Comes from the RC entry of FixedBalances.
        EXPECT_EQ(token->TotalStone(), 42);
        EXPECT_EQ(token->SelectPodData().MasterLotteryPods.LotteryPodId, "PortableLottery_1");
        ASSERT_EQ(token->GachaResultItems().size(), 1u);
    }
    // A missing RC entry fails the token instead of counting as zero. The draw is the plain one
    // that succeeded above, so the balance is what makes the difference.
    balances->balances.erase("RC");
    EXPECT_TRUE(Failure(TokenFactory(0.5f)->Create(plain, lottery, pod)));
}

}  // namespace
}  // namespace Orvik::GachaStage::Testing
