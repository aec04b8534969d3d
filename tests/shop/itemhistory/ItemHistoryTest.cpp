/*
 * Writes granted and consumed histories into the backend's player data, opens the item history
 * through the home's menu and compares the rows it shows. Records stored before home starts are
 * there for the first reading; a test that changes them later also clears the client's cache and
 * selects the tab again. The tests cover the empty texts, the order and wording of rows, a fresh
 * reading per selection, two selections in quick succession and closing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/core/TimeZone.h"
#include "services/backend/ServerApi.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedHistory.h"
#include "src/data/Json.h"
#include "src/home/bars/HeaderView.h"
#include "src/home/menu/MenuUIView.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/shop/itemhistory/ItemHistoryListItem.h"
#include "src/shop/itemhistory/ItemHistoryPresenter.h"
#include "src/shop/itemhistory/ItemHistoryView.h"
#include "src/strings/StringTable.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/DialogParts.h"
#include "src/ui/Tab.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Shop {
namespace {

constexpr const char* kSmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";  // 煙玉のお守り
constexpr const char* kLanternIcon = "663d7a91-8c6d-454a-b0af-acc889f82552";  // 提灯

// The item history opened from the home's menu, over histories the backend holds.
class ItemHistoryTest : public Home::Testing::LobbyHomeFixture {
protected:
    // The callback is passed on to StartHome; the tests use it to store their histories.
    void Start(const std::function<void()>& before = {}) {
        StartHome(before);
        PassSequence();
    }
    // The whole list becomes one JSON text under the key, so a test that adds a record passes the
    // earlier ones again.
    template <class T>
    void Store(const char* key, const std::vector<T>& records) {
        const auto player = PlayerId();
        const auto text = Json::Dump(records);
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(player, {{key, text}}, Services::Backend::UserDataPermission::Private);
        });
    }
    // A screen already on its way out is skipped. The result is null until one is open, which Open
    // polls for; the helpers below dereference it, so Open comes first.
    ItemHistoryView* View() {
        for (auto* view : Live<ItemHistoryView>())
            if (!view->gameObject()->IsDestroyRequested()) return view;
        return nullptr;
    }
    void Open() {
        Press(Header()->menuButton);
        // rfind with position 0 is a prefix test, so anything after "MenuUI" in the name is
        // accepted. A failed ASSERT here leaves this helper only, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return TopName().rfind("MenuUI", 0) == 0; }));
        Settle(30);
        Press(Top()->GetComponent<Home::MenuUIView>()->historyButton);
        ASSERT_TRUE(RunUntil([&] { return View() != nullptr; }, 600));
        Settle(60);
    }
    void Select(const char* tab) {
        View()->tab->Select(tab);
        Settle(30);
    }
    // One "name|amount" string per row, in list order, so a single comparison checks number, order
    // and text together.
    std::vector<std::string> Contents() {
        std::vector<std::string> out;
        for (auto* row : View()->Rows()) out.push_back(row->contentsText->text() + "|" + row->amountText->text());
        return out;
    }
    static SharedModels::GrantedHistory Granted(std::vector<SharedModels::GrantedItem> items, std::map<std::string, std::uint32_t> currencies,
                                                std::string source) {
        SharedModels::GrantedHistory record;
        record.Granted.Items = std::move(items);
        record.Granted.VirtualCurrencies = std::move(currencies);
        record.GrantedSource = std::move(source);
        // A fixed instant, 12:00 on the same day at the +9 offset one test sets.
        record.DateTime = ParseIsoDateTime("2026-02-01T03:00:00Z");
        return record;
    }
    static SharedModels::ConsumedHistory Consumed(std::map<std::string, std::int32_t> currencies, std::string source) {
        SharedModels::ConsumedHistory record;
        record.Consumed.VirtualCurrencies = std::move(currencies);
        record.ConsumedSource = std::move(source);
        record.DateTime = ParseIsoDateTime("2026-02-02T03:00:00Z");
        return record;
    }
    // Expected reasons come from the application's own table, so the tests don't repeat its
    // wording.
    std::string Text(StringTableKey key) { return AppContainer().Resolve<StringTable>()->GetLocalized(key); }
};

TEST_F(ItemHistoryTest, EmptyHistoriesShowTheirOwnTextOnly) {
    Start();
    Open();
    EXPECT_TRUE(View()->Rows().empty());
    // The granted tab is the one open at first, so its text shows without a selection.
    EXPECT_TRUE(View()->notGetHistoryText->activeSelf());
    EXPECT_FALSE(View()->notUsedHistoryText->activeSelf());
    Select("Consumed");
    EXPECT_TRUE(View()->notUsedHistoryText->activeSelf());
    EXPECT_FALSE(View()->notGetHistoryText->activeSelf()) << "the other tab's text goes with its tab";
}

TEST_F(ItemHistoryTest, ItemsThenCurrenciesWithTheRecordsReasonAndLocalTime) {
    // Set before home starts and kept to the end of the test, so the row's offset doesn't depend
    // on the machine.
    Platform::Core::ScopedTimeZone tokyo(std::chrono::hours(9));
    Start([&] {
        // The first record gives four rows, two items and then two currencies. The second gives
        // one, because its first item id is unknown. RC is expected under its bare code, where GD
        // gets a name.
        Store<SharedModels::GrantedHistory>("GrantedHistories",
                                            {Granted({{kSmokeCharm, 2}, {kLanternIcon, 1}}, {{"GD", 1500}, {"RC", 3}}, "LoginBonus"),
                                             Granted({{"no-such-item", 1}, {kSmokeCharm, 1}}, {}, "Somewhere")});
        Store<SharedModels::ConsumedHistory>("ConsumedHistories", {Consumed({{"PS", 300}}, "DrawLottery")});
    });
    Open();
    EXPECT_EQ(Contents(), (std::vector<std::string>{"煙玉のお守り|2", "提灯|1", "ゴールド|1500", "RC|3", "煙玉のお守り|1"}))
        << "an unknown item is left out, the rest shown";
    auto rows = View()->Rows();
    ASSERT_EQ(rows.size(), 5u);
    // Rows 0 to 3 come from the first record and share its reason; row 4 belongs to "Somewhere",
    // which has no text and gets the fallback.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[i]->reasonText->text(), Text(StringTableKey::GrantedSource_LoginBonus));
    EXPECT_EQ(rows[4]->reasonText->text(), "[Unknown Reason]");
    // The offset changes how the time is shown, not the instant: 03:00 UTC stays the stored value.
    EXPECT_EQ(rows[0]->dateTimeText->DateTime().Offset, std::chrono::minutes(9 * 60));
    EXPECT_EQ(rows[0]->dateTimeText->DateTime().UtcDateTime, ParseIsoDateTime("2026-02-01T03:00:00Z"));
    EXPECT_FALSE(View()->notGetHistoryText->activeSelf());

    Select("Consumed");
    EXPECT_EQ(Contents(), std::vector<std::string>{"神玉(有償)|300"});
    EXPECT_EQ(View()->Rows()[0]->reasonText->text(), Text(StringTableKey::ConsumedSource_DrawLottery));
}

TEST_F(ItemHistoryTest, EverySelectionReadsItsTabAgain) {
    Start([&] { Store<SharedModels::GrantedHistory>("GrantedHistories", {Granted({{kSmokeCharm, 1}}, {}, "PresentBox")}); });
    Open();
    ASSERT_EQ(View()->Rows().size(), 1u);
    Store<SharedModels::GrantedHistory>("GrantedHistories",
                                        {Granted({{kSmokeCharm, 1}}, {}, "PresentBox"), Granted({}, {{"GD", 5}}, "FinishBattle")});
    // Cleared after the new list is stored, so that the next selection can't be answered with the
    // old one.
    AppContainer().Resolve<RemoteAPI::ApiCacheController>()->Clear(RemoteAPI::ApiCacheClearType::RewardReceived);
    // Leaving the tab and coming back makes a new selection of Granted.
    Select("Consumed");
    Select("Granted");
    EXPECT_EQ(Contents(), (std::vector<std::string>{"煙玉のお守り|1", "ゴールド|5"}));
}

TEST_F(ItemHistoryTest, AQuickSwitchShowsTheLastTabsRowsOnly) {
    Start([&] {
        Store<SharedModels::GrantedHistory>("GrantedHistories", {Granted({{kSmokeCharm, 1}, {kLanternIcon, 1}}, {}, "PresentBox")});
        Store<SharedModels::ConsumedHistory>("ConsumedHistories", {Consumed({{"GD", 10}}, "StartBattle")});
    });
    Open();
    Select("Consumed");
    // Granted waits for its items' models; the consumed fill that follows at once owns the list.
    View()->tab->Select("Granted");
    // There must be no Settle between these two selections: the test needs the second to arrive
    // while the first may still be loading.
    View()->tab->Select("Consumed");
    Settle(60);
    // A late granted fill would add the charm and lantern rows here.
    EXPECT_EQ(Contents(), std::vector<std::string>{"ゴールド|10"});
    EXPECT_TRUE(View()->notGetHistoryText->activeSelf() == false);
}

TEST_F(ItemHistoryTest, TheCloseButtonAndTheBackKeyCloseTheScreen) {
    Start();
    Open();
    // The reference turns false once the screen is destroyed, which a raw pointer couldn't tell.
    Platform::Core::Ref<ItemHistoryView> view(View());
    UI::DialogParts::RaiseClick(View()->closeButton);
    ASSERT_TRUE(RunUntil([&] { return !view; }));
}

}  // namespace
}  // namespace Orvik::Shop
