/*
 * Checks the pieces of the gacha screen in two ways: widgets copied from the shipped templates
 * into a scene, and static functions that group, sort or format plain model data. The scene tests
 * call the view directly, in the presenter's place, and then read back texts, active flags and
 * gauge or scroll values. Small builders make the pods, records, lotteries, catalog items and drop
 * tables, so a test spells out the values its result turns on. Where something moves over time or
 * finishes later, the test runs frames before it looks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/data/DateTime.h"
#include "src/gacha/GachaItemCell.h"
#include "src/gacha/GachaLimit.h"
#include "src/gacha/GachaLineupDialog.h"
#include "src/gacha/GachaUIView.h"
#include "src/gacha/SwipeCheck.h"
#include "src/gacha/screen/GachaScenes.h"
#include "src/gacha/screen/GachaUIPresenter.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/models/CatalogItemModel.h"
#include "src/data/Enum.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Testing {
namespace {

using MasterData::Rarity;
using Platform::Core::GameObject;
using SharedModels::UserLottery;
using SharedModels::UserLotteryPod;

std::string TextOf(const Platform::Core::Ref<Platform::UI::Text>& text) { return text ? text->text() : std::string("<none>"); }
bool Active(const Platform::Core::Ref<GameObject>& go) { return go && go->activeSelf(); }

// Builds the time from sys_days plus durations, so the parts are read as UTC and the machine's
// time zone has no say in the expected strings.
DateTime At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0) {
    return DateTime{std::chrono::sys_days{std::chrono::year{y} / m / d}} + std::chrono::hours{hh} + std::chrono::minutes{mm};
}

// The defaults describe a pod without a draw limit: a limit of 0 means unlimited, not "no draws
// allowed", as the "no limit" case further down shows.
MasterLotteryPods Pod(std::string id, int drawCount, std::vector<Cost> costs, int limited = 0, std::string limitedType = "Permanent") {
    MasterLotteryPods pod;
    pod.LotteryPodId = std::move(id);
    pod.DrawCount = drawCount;
    pod.Costs = std::move(costs);
    pod.LimitedCounts = limited;
    pod.LimitedType = std::move(limitedType);
    return pod;
}

// The count in drawn belongs to the whole lottery and feeds the guarantee gauge; the counts inside
// pods belong to single pods and feed the buttons. Neither is derived from the other here.
UserLottery Record(std::string lotteryId, std::vector<UserLotteryPod> pods, int drawn = 0) {
    UserLottery record;
    record.LotteryId = std::move(lotteryId);
    record.DrawnCount = drawn;
    record.LotteryPods = std::move(pods);
    return record;
}

// Gives the tests a view without its data flow: since the presenter stays idle, nothing but the
// test's own calls changes what the view shows.
class GachaScreenPartsTest : public EngineFixture {
protected:
    // The shipped screen, live in the scene (its presenter waits for an injection that never comes).
    GachaUIView* View() {
        // The template is built on the first call and kept for the rest of the test. A further
        // call makes a new copy from it and leaves the earlier copy in the scene.
        if (!screen) screen = GachaScenes::GachaUITemplate();
        auto* go = Platform::Core::Instantiate(screen.get());
        // The copy gets one frame in the running scene before a test touches it.
        RunFrames(1);
        return go->GetComponent<GachaUIView>();
    }

    std::shared_ptr<GameObject> screen;
};

TEST_F(GachaScreenPartsTest, TheGuaranteeShowsTheDrawsSinceTheTopThresholdWithAMarkPerThreshold) {
    auto* view = View();
    auto* limit = view->gachaLimit.get();
    ASSERT_NE(limit, nullptr);
    // The thresholds are given out of order on purpose. The largest, 100, is the top one, so 230
    // draws count as 230 - 2 * 100 = 30, and the gauge stands at 30 / 100 = 0.3.
    limit->SetData(Record("L", {}, 230), {GachaLimitData(100, {"SS"}), GachaLimitData(10, {"S", "SS"}), GachaLimitData(50, {"S"})});
    EXPECT_EQ(TextOf(limit->nowCountText), "30");
    EXPECT_FLOAT_EQ(limit->gaugeImage->fillAmount(), 0.3f);
    EXPECT_EQ(TextOf(limit->topLimitObject->limitText), "100");
    // The top threshold has its own fixed object and is not among the made ones. The lower marks
    // come in ascending order with a slash between them, and the determine object closes the row.
    const auto& made = limit->InstantiateObjectList();
    ASSERT_EQ(made.size(), 4u) << "mark 10, slash, mark 50, determine";
    auto* ten = made[0]->GetComponent<LimitObject>();
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(TextOf(ten->limitText), "10");
    EXPECT_TRUE(Active(ten->orObject)) << "two rarities";
    // rfind with position 0 is a "starts with" test. It ties the copy to its template while
    // allowing for whatever is appended to the name of an instantiated object.
    EXPECT_EQ(made[1]->name().rfind(limit->slashObjectTemplate->name(), 0), 0u) << made[1]->name();
    auto* fifty = made[2]->GetComponent<LimitObject>();
    EXPECT_EQ(TextOf(fifty->limitText), "50");
    EXPECT_FALSE(Active(fifty->orObject)) << "one rarity";
    EXPECT_EQ(made[3]->name().rfind(limit->determineObjectTemplate->name(), 0), 0u) << made[3]->name();

    // No record counts as none drawn; Clear takes back what was made.
    limit->Clear();
    // The single threshold is also the top one, so there are no lower marks, and then neither a
    // slash nor a determine object is made.
    limit->SetData(std::nullopt, {GachaLimitData(10, {"SS"})});
    EXPECT_EQ(TextOf(limit->nowCountText), "0");
    EXPECT_TRUE(limit->InstantiateObjectList().empty());
    // A top threshold of zero has no progress, and divides nothing.
    limit->SetData(Record("L", {}, 7), {GachaLimitData(0, {"SS"})});
    EXPECT_EQ(TextOf(limit->nowCountText), "0");
    EXPECT_FLOAT_EQ(limit->gaugeImage->fillAmount(), 0.0f);
}

TEST_F(GachaScreenPartsTest, APrizeBlockAppendsItsSuffixAndLeavesOutRowsWhoseTemplateItLacks) {
    // The block's cell template hangs on the dialog, so the dialog is copied first and the cell is
    // then copied from the reference that copy holds.
    auto block = GachaScenes::GachaLineupDialogTemplate();
    auto* copy = Platform::Core::Instantiate(block.get());
    auto* cell = Platform::Core::Instantiate(copy->GetComponent<GachaLineupDialog>()->gachaItemCellTemplate.get());
    cell->gameObject()->SetActive(true);
    // The caller passes the bare kind, "SS", and the cell adds the fixed suffix itself; a caller
    // that added it too would show it twice.
    cell->SetTitleName("SS");
    EXPECT_EQ(TextOf(cell->titleNameText), "SS提供割合");
    cell->AddItemRateCellWithRarity("Aoi", "1.00000%", Rarity::SS);
    // Taking the template away from this one copy makes the next plain row impossible. The call
    // must pass quietly and leave the rarity row added before it as the sole entry in Rows.
    cell->itemRateCellTemplate = nullptr;
    cell->AddItemRateCell("Charm", "2.00000%");
    ASSERT_EQ(cell->Rows().size(), 1u);
    EXPECT_EQ(TextOf(cell->Rows()[0]->nameText), "Aoi");
    EXPECT_EQ(TextOf(cell->Rows()[0]->rarityText), "SS");
}

TEST_F(GachaScreenPartsTest, TheEndDateAndTheDrawButtonsFollowThePodsAndTheRecord) {
    auto* view = View();
    // The end date.
    EXPECT_EQ(GachaUIView::FormatEndAt(At(2024, 3, 5, 9, 7)), "2024/3/5/ 09:07");
    // A fresh model's EndAt is the value the view takes for "no end date", so the test need not
    // name that value.
    LotteryModel lottery;
    view->SetDateTime(lottery.EndAt);
    EXPECT_FALSE(Active(view->dateTimeObject)) << "no end date, no block";
    view->SetDateTime(At(2024, 3, 5, 9, 7));
    EXPECT_TRUE(Active(view->dateTimeObject));
    EXPECT_EQ(TextOf(view->dateTimeText), "2024/3/5/ 09:07");

    // An hour to either side of the present is far more than the test takes to run, so a reset
    // time cannot change sides halfway through.
    const auto past = UtcNow() - std::chrono::hours(1);
    const auto future = UtcNow() + std::chrono::hours(1);
    struct Case {
        const char* name;
        MasterLotteryPods pod;
        std::vector<UserLotteryPod> used;
        // A pointer to member names the button a row is about, which lets one loop check three
        // different buttons on the same view.
        GachaUIView::GachaButton GachaUIView::*button;
        bool interactable;
        std::optional<std::string> badge;  // none: hidden
    };
    const Cost ps{"CurrencyCode", "PS", 100};
    const Cost ts{"CurrencyCode", "TS", 300};
    // The badge shows the limit minus the draws, 5 - 2 = 3, and is not held at zero: 5 - 7 shows
    // "-2" with the button disabled. Once the reset time has passed, the old count no longer
    // matters, so three of three drawn shows "3" again.
    const Case cases[] = {
        {"daily paid used, reset due", Pod("P", 1, {ps}, 1, "Daily"), {{"P", 1, past}}, &GachaUIView::payLotteryButton, true, std::nullopt},
        {"daily paid used, reset ahead", Pod("P", 1, {ps}, 1, "Daily"), {{"P", 1, future}}, &GachaUIView::payLotteryButton, false,
         std::nullopt},
        {"limited 5, drawn 2", Pod("O", 1, {ts}, 5), {{"O", 2, std::nullopt}}, &GachaUIView::oneLotteryButton, true, "3"},
        {"limited 5, drawn 5", Pod("O", 1, {ts}, 5), {{"O", 5, std::nullopt}}, &GachaUIView::oneLotteryButton, false, "0"},
        {"limited 5, drawn 7", Pod("O", 1, {ts}, 5), {{"O", 7, std::nullopt}}, &GachaUIView::oneLotteryButton, false, "-2"},
        {"limited ten, reset due", Pod("T", 10, {ts}, 3, "Daily"), {{"T", 3, past}}, &GachaUIView::tenLotteryButton, true, "3"},
        {"no limit", Pod("T", 10, {ts}), {}, &GachaUIView::tenLotteryButton, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LotteryModel l;
        l.LotteryId = "L";
        l.MasterLotteryPods = {c.pod};
        // The first call sets the view up for the lottery and the second applies the player's
        // record. One view serves all the cases, so each case also shows that the state left by
        // the one before is overwritten.
        view->UpdateCurrentGachaView(l, 0, 0);
        view->UpdateDataView(l, {}, Record("L", c.used));
        auto& button = view->*c.button;
        EXPECT_TRUE(Active(button.buttonObject));
        EXPECT_EQ(button.button->interactable(), c.interactable);
        // The badge is not checked for the paid button; the empty badge in its rows is just a
        // filler.
        if (c.button != &GachaUIView::payLotteryButton) {
            EXPECT_EQ(Active(button.limitObject), c.badge.has_value());
            if (c.badge) EXPECT_EQ(TextOf(button.limitText), *c.badge);
        }
    }
    // The paid price was last set in the second case and still reads 100 after five cases without
    // a paid pod.
    EXPECT_EQ(TextOf(view->payLotteryButtonCostText), "100");
}

TEST_F(GachaScreenPartsTest, TheBannerStripSlidesOverItsTimeAndStaysAtItsStartWithOnePage) {
    // One page is the edge case: a strip with nothing to scroll has no arrows and no distance to
    // divide the page index by.
    for (const int pages : {1, 3}) {
        SCOPED_TRACE(pages);
        auto* view = View();
        std::vector<LotteryModel> lotteries(static_cast<std::size_t>(pages));
        // The image map is keyed by locale, so the entry has to sit under the locale selected at
        // run time.
        for (auto& l : lotteries) l.Image = {{Platform::Localization::LocalizationSettings::SelectedLocale().Identifier, ""}};
        view->UpdateView(lotteries);
        EXPECT_EQ(view->PageToggleList().size(), static_cast<std::size_t>(pages));
        EXPECT_EQ(Active(view->arrowLeftButtonObject), pages > 1);
        EXPECT_EQ(Active(view->arrowRightButtonObject), pages > 1);
        view->SetGachaImage(lotteries, 0);
        // Slides to the last page. With three pages that is index 2, and 2 / (3 - 1) gives the
        // scrollbar value 1.0; with one page it is index 0 and the value stays 0.
        view->SlideBanner(pages - 1);
        RunFrames(2);
        // Taken while the slide is still under way. A banner set at once would already read 1
        // here, which the strict bounds below would catch.
        const float midway = view->bannerScrollbar->value();
        RunFrames(30);  // past the 0.2 s slide
        EXPECT_FLOAT_EQ(view->bannerScrollbar->value(), pages > 1 ? 1.0f : 0.0f);
        if (pages > 1) {
            EXPECT_GT(midway, 0.0f);
            EXPECT_LT(midway, 1.0f) << "tweened, not set";
            // The scrollbar is just the control; this checks that the scroll rect, which moves the
            // pages, has followed it. The tolerance leaves room for float rounding in the layout.
            EXPECT_NEAR(view->bannerScrollbar->scrollRect->horizontalNormalizedPosition(), 1.0f, 1e-4f);
        }
    }
}

TEST_F(GachaScreenPartsTest, ASwipeAcrossAtLeastItsLengthTellsItsDirection) {
    auto* swipe = GameObject::Create("Swipe")->AddComponent<SwipeCheck>();
    swipe->minSwipeLength = 100.0f;
    std::vector<int> told;
    auto subscription = swipe->SwipeObservable().Subscribe([&](const int& d) { told.push_back(d); });
    // Sends a begin and an end event with no drag events between, so the direction can come from
    // nothing but the two positions.
    auto drag = [&](Platform::Math::Vector2 from, Platform::Math::Vector2 to) {
        Platform::UI::PointerEventData begin;
        begin.position = from;
        swipe->OnBeginDrag(begin);
        Platform::UI::PointerEventData end;
        end.position = to;
        swipe->OnEndDrag(end);
    };
    // 99 across is one short of 100, and the 400 upwards do not make up for it, so this drag tells
    // nothing. The next two move +150 and -200 across and tell 1 and -1.
    drag({500, 500}, {599, 900});  // short across, long up
    drag({500, 500}, {650, 500});
    drag({500, 500}, {300, 480});
    EXPECT_EQ(told, (std::vector<int>{1, -1}));
    subscription->Dispose();
}

// --- the line-up's kinds ---

std::shared_ptr<const CatalogItemModel> Item(std::string id, std::string itemClass, std::vector<std::shared_ptr<const CatalogItemModel>> contents = {},
                                             bool bundle = false) {
    Platform::Backend::CatalogItem item;
    item.ItemId = id;
    item.ItemClass = std::move(itemClass);
    item.DisplayName = id;
    std::optional<CatalogItemModel::Items> children;
    // Contents count only when bundle is set; otherwise children stays unset and anything passed
    // as contents is dropped. An item with contents therefore needs both arguments.
    if (bundle) {
        item.Bundle = Platform::Backend::CatalogItemBundleInfo{};
        children = std::move(contents);
    }
    return std::make_shared<CatalogItemModel>(item, nullptr, children);
}

// Nodes go in exactly in the order given, so a test can hand over a shuffled table and know that
// any order in the result was made by the code under test.
DropTableModel Table(std::vector<std::pair<std::shared_ptr<const CatalogItemModel>, float>> nodes) {
    DropTableModel table("DT");
    for (auto& [item, p] : nodes) table.AddNode({item, 1, p});
    return table;
}

// A group holds its nodes by pointer, so whatever owns them must still be alive when the ids are
// read.
std::vector<std::string> Ids(const GachaLineupDialog::Group& group) {
    std::vector<std::string> ids;
    for (const auto* node : group.nodes) ids.push_back(node->CatalogItemModel->ItemId());
    return ids;
}

TEST(GachaLineupKindsTest, KindsAreListedSSFirstThenSkinRaritiesHighestFirstThenIconsThenConsumables) {
    const std::map<std::string, Rarity> rarity{{"skinSS", Rarity::SS}, {"skinUR", Rarity::UR}, {"skinS", Rarity::S},
                                               {"skinR", Rarity::R},   {"skinN", Rarity::N},   {"skinS2", Rarity::S}};
    auto charm = Item("charm", "Portable");
    // The bundle holds the same skin twice and a consumable, to show that it is listed once per
    // kind it belongs to and not once per content.
    auto bundle = Item("bundle", "Bundle", {Item("skinS2", "Skin"), charm, Item("skinS2", "Skin")}, true);
    const auto table = Table({{Item("skinSS", "Skin"), 2.0f},
                              {Item("aoi", "Character"), 2.0f},
                              {Item("skinN", "Skin"), 5.0f},
                              {Item("skinR", "Skin"), 4.0f},
                              {Item("skinUR", "Skin"), 1.0f},
                              {bundle, 0.5f},
                              {Item("skinS", "Skin"), 3.0f},
                              {Item("icon", "Icon"), 6.0f},
                              {Item("frame", "Frame"), 5.5f},
                              {charm, 7.0f}});
    const auto kinds = GachaLineupDialog::Kinds(table, rarity);
    std::vector<std::string> labels;
    for (const auto& k : kinds) labels.push_back(k.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"SS", "UR", "S", "R", "N", "アイコン/フレーム", "消費アイテム"}));
    // Within a kind the rarest entry comes first. Both of these stand at 2.0, and the table lists
    // skinSS before aoi, so the tie is broken by the item class and not by the table's order.
    EXPECT_EQ(Ids(kinds[0]), (std::vector<std::string>{"aoi", "skinSS"})) << "characters first on equal probability";
    EXPECT_EQ(Ids(kinds[2]), (std::vector<std::string>{"bundle", "skinS"})) << "the bundle files under its skin's rarity";
    EXPECT_EQ(Ids(kinds[5]), (std::vector<std::string>{"frame", "icon"}));
    EXPECT_EQ(Ids(kinds[6]), (std::vector<std::string>{"bundle", "charm"})) << "and under the consumables";
    EXPECT_EQ(GachaLineupDialog::DistinctContents(*bundle).size(), 2u) << "contents once per id";

    // A skin without a record fails the change.
    EXPECT_THROW(GachaLineupDialog::Kinds(Table({{Item("ghost", "Skin"), 1.0f}}), rarity), std::out_of_range);
}

// A bundle of a skin and a consumable gives, in each of its two blocks, the skin's row with its
// rarity and a plain row named after the bundle, all at the bundle's rate.
TEST_F(GachaScreenPartsTest, ABundleListsItsSkinAndItsConsumableInBothOfItsBlocks) {
    MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    auto dialogTemplate = GachaScenes::GachaLineupDialogTemplate();
    auto* dialog = Platform::Core::Instantiate(dialogTemplate.get())->GetComponent<GachaLineupDialog>();
    // The skin needs a real id because the dialog looks its rarity up in the shipped master data.
    // The bundle needs no record there, so its id is made up.
    auto skin = Item(Shipped::kAoiFestival, "Skin");
    auto bundle = Item("festivalPack", "Bundle", {skin, Item(Shipped::kSmokeCharm, "Portable")}, true);
    // The key must equal the line-up's LineUpId, since that is what joins a line-up to its drop
    // table.
    std::map<std::string, DropTableModel> tables{{"L", Table({{bundle, 0.123459f}})}};
    LineUps lineUp;
    lineUp.LineUpId = "L";
    lineUp.DisplayName = {{Platform::Localization::LocalizationSettings::SelectedLocale().Identifier, "Line-up"}};
    auto show = dialog->Show({lineUp}, tables);
    // Waits for the task and for the two blocks, since the checks below need both, and gives up
    // after 300 frames instead of hanging.
    ASSERT_TRUE(RunUntil([&] { return show.IsCompleted() && dialog->ItemRateCellList().size() == 2; }, 300));

    RunFrames(2);
    // The expected rarity is read from the repository and not written out, so a change in the
    // shipped data does not break the test.
    const auto rarity = Await(std::make_shared<MasterData::CharacterSkinMasterDataRepository>()->Get(Shipped::kAoiFestival))->Rarity();
    ASSERT_EQ(dialog->TypeRateCellList().size(), 2u);
    EXPECT_EQ(TextOf(dialog->TypeRateCellList()[0]->nameText), std::string(EnumName(rarity)));
    EXPECT_EQ(TextOf(dialog->TypeRateCellList()[1]->nameText), GachaLineupDialog::ConsumableLabel);
    for (const auto& block : dialog->ItemRateCellList()) {
        const auto rows = block->Rows();
        ASSERT_EQ(rows.size(), 2u) << TextOf(block->titleNameText);
        EXPECT_EQ(TextOf(rows[0]->nameText), skin->DisplayName());
        EXPECT_EQ(TextOf(rows[0]->rarityText), std::string(EnumName(rarity)));
        EXPECT_EQ(TextOf(rows[1]->nameText), bundle->DisplayName()) << "the bundle's own name";
        // The rate 0.123459 is cut to 0.12345; rounding would give 0.12346. Both rows carry the
        // bundle's rate undivided.
        for (auto* row : rows) EXPECT_EQ(TextOf(row->rateText), "0.12345%");
    }
    MasterData::MasterDataAssetSource::UseFilesUnder("");
}

TEST(GachaLineupKindsTest, RatesAreFlooredToFiveDecimals) {
    struct Case {
        float rate;
        const char* text;
    };
    // The first case tells flooring from rounding. The float 0.1f lies slightly above 0.1, so
    // cutting it keeps 0.10000 and does not fall to 0.09999.
    for (const Case c : {Case{0.123459f, "0.12345%"}, Case{0.1f, "0.10000%"}, Case{12.5f, "12.50000%"}, Case{0.0f, "0.00000%"}})
        EXPECT_EQ(GachaLineupDialog::RateText(c.rate), c.text) << c.rate;
}

// --- which lotteries are listed ---

LotteryModel Lottery(std::string id, int order, DateTime start, DateTime end, std::vector<MasterLotteryPods> pods = {}) {
    LotteryModel l;
    l.LotteryId = std::move(id);
    l.DisplayOrder = order;
    l.StartAt = start;
    l.EndAt = end;
    // Lotteries whose pods do not matter to a test get one unlimited single-draw pod, so they
    // count as drawable. The pod's id is built from l.LotteryId because id has already been moved
    // from.
    l.MasterLotteryPods = pods.empty() ? std::vector<MasterLotteryPods>{Pod(l.LotteryId + "_1", 1, {Cost{"CurrencyCode", "TS", 300}})}
                                       : std::move(pods);
    return l;
}

std::vector<std::string> Ids(const std::vector<LotteryModel>& lotteries) {
    std::vector<std::string> ids;
    for (const auto& l : lotteries) ids.push_back(l.LotteryId);
    return ids;
}

TEST(GachaListedLotteriesTest, RunningLotteriesAreListedByOrderThoseLeftToDrawFirst) {
    const auto now = At(2026, 6, 1);
    const auto before = At(2026, 1, 1);
    const auto after = At(2027, 1, 1);
    // DateTimeMin stands for an unset bound on either side of the window, and an unset bound is
    // not compared with the present.
    const auto unset = DateTimeMin;
    const std::vector<LotteryModel> lotteries{
        Lottery("open", 3, before, after),
        Lottery("noStart", 2, unset, after),
        Lottery("noStartEnded", 1, unset, before),   // an unset start does not reopen a closed window
        Lottery("noEndNotYet", 1, after, unset),      // nor an unset end a window not opened
        Lottery("neither", 5, unset, unset),
        Lottery("tutorial", 0, unset, unset),
        Lottery("usedUp", 1, before, after, {Pod("usedUp_1", 1, {Cost{"CurrencyCode", "TS", 300}}, 3)}),
        Lottery("dailyPaidNoLimit", 0, before, after, {Pod("dp", 1, {Cost{"CurrencyCode", "PS", 50}}, 0, "Daily")}),
        Lottery("other", 4, before, after, {Pod("o5", 5, {Cost{"CurrencyCode", "TS", 1}}, 1)}),
    };
    // "usedUp" has reached its limit of 3. "other" is far past its limit of 1, but on a five-draw
    // pod, which does not push it back among the used-up ones.
    const std::vector<UserLottery> records{Record("usedUp", {{"usedUp_1", 3, std::nullopt}}),
                                           Record("other", {{"o5", 9, std::nullopt}})};
    // Two windows are closed at this time, and the tutorial lottery is left out by its id. The
    // rest form two runs, each by DisplayOrder: 2, 3, 4, 5 for those left to draw, then 0 and 1. A
    // paid daily pod without a limit does not count as something left to draw.
    EXPECT_EQ(Ids(GachaUIPresenter::ListedLotteries(lotteries, records, now, "tutorial")),
              (std::vector<std::string>{"noStart", "open", "other", "neither", "dailyPaidNoLimit", "usedUp"}));
}

TEST(GachaPickUpsTest, PickUpsAreShownByOrderKeepingTiesInTheLotterysOrder) {
    LotteryModel lottery;
    // "a" and "a2" share order 1 and are added with others between them, so their place in the
    // result shows that the sort is stable.
    for (auto [id, order] : {std::pair{"c", 3}, std::pair{"a", 1}, std::pair{"b", 2}, std::pair{"a2", 1}})
        lottery.PickUps.push_back(PickUps{id, order, {{"ja", std::string("desc ") + id}}});
    const auto list = GachaUIPresenter::PickUpDataOf(lottery, "ja");
    std::vector<std::string> ids;
    for (const auto& p : list) ids.push_back(p.ObjectId);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "a2", "b", "c"}));
    EXPECT_EQ(list[0].Description, "desc a");
    EXPECT_THROW(GachaUIPresenter::PickUpDataOf(lottery, "xx"), std::out_of_range) << "a description without the locale fails";
}

}  // namespace
}  // namespace Orvik::Testing
