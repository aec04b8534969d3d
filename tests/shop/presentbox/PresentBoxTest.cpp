/*
 * Opens the present box from home and checks its rows, pages, count, badge and history tab against
 * what the backend holds. Presents and history records are written directly on the server,
 * normally before home starts; a later change needs the client's caches dropped and the tab
 * selected again before the box shows it. Openings go through the box's buttons and the reward
 * dialog, and the inventory is then counted on the server. Two tests at the end need no running
 * home: they check the count notice on the template and the page size calculation alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/Dropdown.h"
#include "services/backend/ServerApi.h"
#include "src/data/GrantedHistory.h"
#include "src/data/Json.h"
#include "src/home/scene/HomePresenter.h"
#include "src/home/scene/HomeView.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/shop/ReasonStringTable.h"
#include "src/shop/purchase/RewardConfirmationDialog.h"
#include "src/shop/presentbox/PresentBoxListItem.h"
#include "src/shop/presentbox/PresentBoxTemplates.h"
#include "src/shop/presentbox/PresentBoxUIPresenter.h"
#include "src/shop/presentbox/PresentBoxUIView.h"
#include "src/strings/StringTable.h"
#include "src/ui/DialogParts.h"
#include "src/ui/PaginationView.h"
#include "src/ui/Tab.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Shop {
namespace {

using nlohmann::json;

// The first two are presents and the last two are items. Opening kCharm leaves one kSmokeCharm in
// the inventory, so the tests count present and content separately.
constexpr const char* kGold = "present_gold_100";
constexpr const char* kCharm = "present_smoke_charm";
constexpr const char* kSmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";
constexpr const char* kLanternIcon = "663d7a91-8c6d-454a-b0af-acc889f82552";

// The present box opened from the home, past the lobby sequence, over presents the backend's
// server puts into the player's box.
class PresentBoxTest : public Home::Testing::LobbyHomeFixture {
protected:
    // The presents and records go in before home, which reads the inventory once for the visit.
    void Start(const std::function<void()>& before = {}) {
        StartHome(before);
        PassSequence();
    }
    // Called after the server's data is changed under a running client, so that the next tab
    // selection reads it anew.
    void DropCaches() { AppContainer().Resolve<RemoteAPI::ApiCacheController>()->Clear(RemoteAPI::ApiCacheClearType::RewardReceived); }
    // Grants separate instances, one after another, and the rows are expected in that order. With
    // an empty reason the "Reason" entry is left out altogether, not stored as an empty text.
    void Put(int count, const std::string& itemId = kGold, const std::string& reason = "") {
        const auto player = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            std::map<std::string, std::string> data;
            if (!reason.empty()) data["Reason"] = reason;
            for (int i = 0; i < count; ++i) server.GrantItemWithData(player, "0.0.1", itemId, data);
        });
    }
    // Writes the full list under the key, so a later call has to pass every record it wants shown.
    void SetHistory(const std::vector<SharedModels::GrantedHistory>& records) {
        const auto player = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(player, {{"PresentBoxHistories", Json::Dump(records)}},
                                          Services::Backend::UserDataPermission::Private);
        });
    }
    std::size_t Held(const std::string& itemId) {
        std::size_t count = 0;
        const auto player = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            // The comparison adds 1 or 0, so this counts instances, not their remaining uses.
            for (const auto& item : server.GetInventory(player)) count += item.itemId == itemId;
        });
        return count;
    }
    // Null until a box is open, and a box already being destroyed doesn't count. View and the
    // other helpers dereference the result, so they need Open first.
    PresentBoxUIPresenter* Box() {
        for (auto* box : Live<PresentBoxUIPresenter>())
            if (!box->gameObject()->IsDestroyRequested()) return box;
        return nullptr;
    }
    PresentBoxUIView* View() { return Box()->presentBoxUIView.get(); }
    // No open barrier is taken as the sign that no reading or opening is under way.
    bool Idle() { return OpenBarriers() == 0; }
    void Open() {
        UI::DialogParts::RaiseClick(Presenter()->mainView->presentBoxButton);
        // Box() is tested first because it's null for the first rounds. A box with a tab may still
        // be loading, hence the check for barriers as well.
        ASSERT_TRUE(RunUntil([&] { return Box() && Box()->CurrentTab() && Idle(); }, 600));
        Settle(30);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        // A row that no longer exists is skipped, so the result can be shorter than the list.
        for (const auto& row : View()->ListItems())
            if (auto* item = row.get()) names.push_back(item->itemName->text());
        return names;
    }
    // The dropdown has one option per page, and none for an empty box.
    int Pages() { return static_cast<int>(Box()->paginationView->dropdown->options.size()); }
    // Pages count from 0, so MoveTo(2) opens the third.
    void MoveTo(int page) {
        Box()->paginationView->dropdown->SetValue(page);
        ASSERT_TRUE(RunUntil([&] { return Box()->CurrentPageIndex() == page; }));
        Settle(10);
    }
    void Select(const char* tab) {
        View()->selectTab->Select(tab);
        // The tab's name alone isn't enough: its rows are read anew on each selection, so the
        // barriers must be gone too.
        ASSERT_TRUE(RunUntil([&] { return Box()->CurrentTab() == std::string(tab) && Idle(); }, 600));
        Settle(10);
    }
    bool RewardDialogShown() { return TopName().rfind("RewardConfirmationDialog", 0) == 0; }
    void CloseRewardDialog() {
        // The dialog appears only after the opening has been answered, so this wait also covers
        // the request.
        ASSERT_TRUE(RunUntil([&] { return RewardDialogShown() && Idle(); }, 600));
        Settle(30);
        bool back = false;
        // The close task is dropped, and the wait below looks for its effect instead.
        Top()->GetComponentInChildren<RewardConfirmationDialog>()->OnBack(back).Forget();
        ASSERT_TRUE(RunUntil([&] { return !RewardDialogShown(); }));
    }
    bool Badge() { return Presenter()->mainView->presentBoxBadge->activeSelf(); }
    static SharedModels::GrantedHistory Record(std::vector<SharedModels::GrantedItem> items, std::map<std::string, std::uint32_t> currencies,
                                               std::string source = "PresentBox") {
        SharedModels::GrantedHistory record;
        record.Granted.Items = std::move(items);
        record.Granted.VirtualCurrencies = std::move(currencies);
        record.GrantedSource = std::move(source);
        record.DateTime = ParseIsoDateTime("2026-02-01T03:00:00Z");
        return record;
    }
};

TEST_F(PresentBoxTest, AnEmptyBoxShowsItsTextAndTurnsTheBadgeOff) {
    // The edited answer claims a present that isn't there. The badge is therefore on at the start,
    // and opening the empty box has to turn it off.
    editAnswer = [](json& answer) { answer["IsExistsPresent"] = true; };
    Start();
    ASSERT_TRUE(Badge());
    Open();
    EXPECT_TRUE(View()->notPresentText->activeSelf());
    EXPECT_FALSE(View()->allReceiveButton->interactable());
    EXPECT_EQ(Pages(), 0);
    EXPECT_FALSE(View()->notReceivedNotice->activeSelf());
    EXPECT_TRUE(Names().empty());
    EXPECT_FALSE(Badge());
}

TEST_F(PresentBoxTest, ElevenPresentsMakeTwoPagesAndThePageButtonOpensTheSecondPageOnly) {
    Start([&] {
        // The ten gold presents fill page 0, which leaves the charm alone on page 1.
        Put(10, kGold);
        Put(1, kCharm);
    });
    Open();
    EXPECT_EQ(Names().size(), 10u);
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(View()->notReceivedCountText->text(), "11");
    EXPECT_TRUE(Badge());
    EXPECT_FALSE(View()->notPresentText->activeSelf());
    MoveTo(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"お守りのプレゼント"});
    EXPECT_EQ(OpenBarriers(), 0) << "a page move reads nothing";
    UI::DialogParts::RaiseClick(View()->allReceiveButton);
    CloseRewardDialog();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    // Only the page on show was opened: the charm has turned into its item and the ten gold
    // presents are untouched. They fit on one page, and the box has gone back to it.
    EXPECT_EQ(Held(kGold), 10u);
    EXPECT_EQ(Held(kCharm), 0u);
    EXPECT_EQ(Held(kSmokeCharm), 1u);
    EXPECT_EQ(Box()->CurrentPageIndex(), 0);
    EXPECT_EQ(Names().size(), 10u);
    EXPECT_EQ(Pages(), 1);
}

TEST_F(PresentBoxTest, TwentyFivePresentsOpenTenAPageAndAnOpeningOnPageThreeReloadsPageOne) {
    Start([&] {
        Put(25);
    });
    Open();
    EXPECT_EQ(Pages(), 3);
    UI::DialogParts::RaiseClick(View()->allReceiveButton);
    CloseRewardDialog();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    // 25 less the 10 of the first page leaves 15, on two pages.
    EXPECT_EQ(Held(kGold), 15u);
    EXPECT_EQ(Names().size(), 10u);
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(View()->notReceivedCountText->text(), "15");

    // 15 and 10 make 25 again, so the third page holds 5.
    Put(10);
    DropCaches();
    // Back to the presents through the other tab: each selection reads its tab again.
    Select(PresentBoxUIView::HistoryTab);
    Select(PresentBoxUIView::PresentTab);
    EXPECT_EQ(Pages(), 3);
    MoveTo(2);
    EXPECT_EQ(Names().size(), 5u);
    auto* row = View()->ListItems().front().get();
    // A row's own button opens that one present, so 24 are left and the box returns to page 0.
    UI::DialogParts::RaiseClick(row->receiveButton);
    CloseRewardDialog();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    EXPECT_EQ(Held(kGold), 24u);
    EXPECT_EQ(Box()->CurrentPageIndex(), 0);
    EXPECT_EQ(Names().size(), 10u);
}

TEST_F(PresentBoxTest, AReasonSetsTheRowsTitleAndMessage) {
    Start([&] {
        // Four cases, one per row: a login pack with its day, a text with the Japanese entry, a
        // text without it, and no reason at all.
        Put(1, kGold, R"({"ReasonType":1,"LoginPackId":"present_smoke_charm","Day":3})");
        Put(1, kGold, R"({"ReasonType":0,"ReasonLocalizedString":{"ja":"お詫びの品です","en":"Sorry"}})");
        Put(1, kGold, R"({"ReasonType":0,"ReasonLocalizedString":{"en":"Sorry"}})");
        Put(1, kGold);
    });
    Open();
    const auto& rows = View()->ListItems();
    ASSERT_EQ(rows.size(), 4u);
    auto strings = AppContainer().Resolve<StringTable>();
    // For a login pack the title is the present's own name, and the pack's name and day go into
    // the message.
    EXPECT_EQ(rows[0]->titleText->text(), "ゴールドのプレゼント");
    EXPECT_EQ(rows[0]->messageText->text(),
              strings->GetLocalized(StringTableKey::LoginPackReasonMessage, {{"LoginPackName", "お守りのプレゼント"}, {"Day", "3"}}));
    EXPECT_NE(rows[0]->messageText->text().find("3"), std::string::npos);
    EXPECT_EQ(rows[1]->titleText->text(), "お詫びの品です");
    // A localized text fills the title alone.
    EXPECT_EQ(rows[1]->messageText->text(), "");
    EXPECT_EQ(rows[2]->titleText->text(), "") << "no text for the selected locale";
    EXPECT_EQ(rows[3]->titleText->text(), "");
    for (const auto& r : rows) {
        EXPECT_FALSE(r->expiredAtRoot->activeSelf());
        EXPECT_TRUE(r->receiveButton->gameObject()->activeSelf());
    }
}

TEST_F(PresentBoxTest, ABrokenPresentIsLeftOutAndThePageStillCompletes) {
    Start([&] {
        Put(1, kGold);
        // No row can be made for reason type 7, so this present is left out from between two good
        // ones.
        Put(1, kGold, R"({"ReasonType":7})");
        Put(1, kCharm);
    });
    Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ゴールドのプレゼント", "お守りのプレゼント"}));
    EXPECT_TRUE(View()->allReceiveButton->interactable());
    EXPECT_EQ(Pages(), 1);
    // The count includes the present without a row: 3 held, 2 shown.
    EXPECT_EQ(View()->notReceivedCountText->text(), "3");
    EXPECT_TRUE(Badge());
    UI::DialogParts::RaiseClick(View()->allReceiveButton);
    CloseRewardDialog();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    EXPECT_EQ(Held(kGold) + Held(kCharm), 0u) << "the page's all-receive opens the left-out present too";
    EXPECT_FALSE(Badge());
}

TEST_F(PresentBoxTest, ARefusedOpeningShowsNoDialogAndKeepsTheList) {
    Start([&] {
        Put(2);
    });
    Open();
    const auto player = PlayerId();
    // Gone behind the screen's back: the backend refuses the page's ids.
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        for (const auto& item : server.GetInventory(player))
            if (item.itemId == kGold) server.RemoveItem(player, item.instanceId);
    });
    UI::DialogParts::RaiseClick(View()->allReceiveButton);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    // The barriers may be gone before a dialog would open. The extra time makes its absence below
    // mean something.
    Settle(60);
    EXPECT_FALSE(RewardDialogShown());
    EXPECT_EQ(Names().size(), 2u) << "not reloaded";
}

TEST_F(PresentBoxTest, TheHistoryGroupsItemsSumsTheirAmountsAndPagesItsRows) {
    Start([&] {
        // The first record gives three rows: the two charms join into "x 2", the lantern stands
        // without a number, and GD has a row while TS gets none. The second adds one, so four in
        // all. Charms are joined within a record, not across records, which is why 2 and 5 stay
        // apart.
        std::vector<SharedModels::GrantedHistory> records = {
            Record({{kSmokeCharm, 1}, {kSmokeCharm, 1}, {kLanternIcon, 1}}, {{"GD", 100}, {"TS", 150}}),
            Record({{kSmokeCharm, 5}}, {}, "Unknown"),
        };
        SetHistory(records);
    });
    Open();
    Select(PresentBoxUIView::HistoryTab);
    EXPECT_FALSE(View()->allReceiveButton->gameObject()->activeSelf());
    const auto& rows = View()->ListItems();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->itemName->text(), "煙玉のお守り x 2");
    EXPECT_EQ(rows[1]->itemName->text(), "提灯");
    EXPECT_EQ(rows[2]->itemName->text(), "ゴールド");
    EXPECT_EQ(rows[3]->itemName->text(), "煙玉のお守り x 5") << "a grant of five counts as five";
    EXPECT_EQ(rows[0]->messageText->text(), AppContainer().Resolve<StringTable>()->GetLocalized(StringTableKey::GrantedSource_PresentBox));
    EXPECT_EQ(rows[3]->messageText->text(), "[Unknown Reason]");
    for (const auto& r : rows) {
        // A history row has nothing to receive, so it shows the received date in place of the
        // button.
        EXPECT_FALSE(r->receiveButton->gameObject()->activeSelf());
        EXPECT_TRUE(r->receivedAtRoot->activeSelf());
    }
    EXPECT_EQ(Pages(), 1);

    // Twelve records of two rows and one of one: 25 rows over 3 pages.
    std::vector<SharedModels::GrantedHistory> many(12, Record({{kSmokeCharm, 1}}, {{"GD", 10}}));
    many.push_back(Record({}, {{"GD", 1}}));
    SetHistory(many);
    DropCaches();
    // The history tab is already selected, so the test leaves it and returns to have it read
    // again.
    Select(PresentBoxUIView::PresentTab);
    Select(PresentBoxUIView::HistoryTab);
    EXPECT_EQ(Pages(), 3);
    EXPECT_EQ(Box()->TotalPage(), 3);
    MoveTo(2);
    // 25 rows less two full pages of 10.
    EXPECT_EQ(Names().size(), 5u);
}

// Works on the template itself, without starting the application. One view serves all the cases in
// turn.
TEST(PresentBoxView, TheCountNoticeWritesAtMostNinetyNine) {
    auto shipped = PresentBoxTemplates::PresentBoxUITemplate();
    auto* view = shipped->GetComponent<PresentBoxUIView>();
    struct Case {
        int count;
        bool shown;
        const char* text;
        bool plus;
    };
    // 99 is the last count written exactly; from 100 on the text stays "99" and the plus mark
    // appears.
    for (const auto& c : {Case{0, false, "", false}, Case{1, true, "1", false}, Case{99, true, "99", false}, Case{100, true, "99", true},
                          Case{250, true, "99", true}}) {
        SCOPED_TRACE(c.count);
        // Cleared for each case, or the "99" left by the case before would pass for a new one.
        view->notReceivedCountText->SetText("");
        view->SetNotRecievedCount(c.count);
        EXPECT_EQ(view->notReceivedNotice->activeSelf(), c.shown);
        // With a count of 0 the notice is hidden, and what its text and plus mark hold isn't
        // checked.
        if (c.shown) EXPECT_EQ(view->notReceivedCountText->text(), c.text);
        if (c.shown) EXPECT_EQ(view->plusMark->activeSelf(), c.plus);
    }
}

TEST(PresentBoxPages, RowsOnAPage) {
    struct Case {
        int count, page, total, size;
    };
    // A page holds what is left after the pages before it, up to 10: 25 on page 2 gives 25 - 20 =
    // 5, and 20 on page 1 gives a full 10. No presents and no pages give 0.
    for (const auto& c : {Case{0, 0, 0, 0}, Case{10, 0, 1, 10}, Case{11, 1, 2, 1}, Case{25, 0, 3, 10}, Case{25, 2, 3, 5}, Case{20, 1, 2, 10}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PresentBoxUIPresenter::GetSizeInPage(c.count, 10, c.page, c.total), c.size);
    }
}

}  // namespace
}  // namespace Orvik::Shop
