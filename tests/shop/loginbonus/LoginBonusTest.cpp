/*
 * Checks the login bonus screen and its received dialog in two ways. One test lets the lobby
 * sequence open both and closes them in turn; the others start home, create the screen or dialog
 * from its template, inject the application's repositories and fill it with a seven day week. What
 * the cells show is read as a string of seven digits, one per day, so a whole track is compared at
 * once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "src/data/LoginBonus.h"
#include "src/home/scene/HomeScenes.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/loginbonus/LoginBonusPresenter.h"
#include "src/shop/loginbonus/LoginBonusRewardItem.h"
#include "src/shop/loginbonus/LoginBonusRewardReceivedDialog.h"
#include "src/shop/loginbonus/LoginBonusTemplates.h"
#include "src/shop/loginbonus/LoginBonusView.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/DialogParts.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Shop {
namespace {

constexpr const char* kSmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";
constexpr const char* kAoiFestival = "67904392-a3fd-4df8-8583-6a39899d481d";  // a skin
constexpr const char* kLanternIcon = "663d7a91-8c6d-454a-b0af-acc889f82552";
constexpr const char* kNewcomer = "d87e1af3-7e50-4802-91bf-5b2fabae47a9";  // a title

// The shipped login bonus screen and received dialog: through the lobby sequence on the shipped
// daily bonus, and driven directly on the shipped templates with the application's repositories.
class LoginBonusTest : public Home::Testing::LobbyHomeFixture {
protected:
    // Gets the lobby sequence out of the way, for tests that then create their own screen or
    // dialog.
    void Booted() {
        StartHome();
        PassSequence();
    }
    // Days 1 to 7 each carry the smoke charm, except day 7, which carries lastItem.
    static SharedModels::LoginBonus Week(std::string lastItem = "gold_pack_1000") {
        SharedModels::LoginBonusRaw raw;
        raw.Id = "Week";
        std::vector<SharedModels::LoginBonusReward> rewards;
        for (int day = 1; day <= 7; ++day) rewards.push_back({"Week", day, day == 7 ? lastItem : kSmokeCharm});
        return SharedModels::LoginBonus(raw, rewards, std::nullopt);
    }
    LoginBonusPresenter* Screen() {
        auto* object = Platform::Core::Instantiate(Home::HomeScenes::LoginBonusTemplate("Week").get());
        auto* presenter = object->GetComponent<LoginBonusPresenter>();
        // The screen isn't opened by home here, so its dependencies are handed over by hand before
        // it is filled; the third one is left null.
        presenter->Inject(AppContainer().Resolve<Repository::IStoreRepository>(), AppContainer().Resolve<Repository::StoreModelFactory>(),
                          nullptr);
        return presenter;
    }
    void Fill(LoginBonusPresenter* screen, int today, std::optional<DateTime> end) {
        // Waits for the filling to finish, so callers can read the cells straight away.
        ASSERT_TRUE(RunUntilDone(screen->SetLoginBonus(Week(), today, end)));
    }
    // Which cells show each part, by day.
    static std::string Marks(LoginBonusView* view, Platform::Core::Ref<Platform::Core::GameObject> LoginBonusRewardItem::*part) {
        std::string out;
        // The member pointer chooses the part to look at. With today at 3, todayBgRoot gives
        // "0010000".
        for (auto* cell : view->Cells()) out += ((*cell).*part)->activeSelf() ? '1' : '0';
        return out;
    }
    static std::string Received(LoginBonusView* view) {
        std::string out;
        // The first received object stands for the cell's whole received state.
        for (auto* cell : view->Cells()) out += cell->receivedObjects[0]->activeSelf() ? '1' : '0';
        return out;
    }
    bool NewMark(std::vector<Platform::Backend::ItemInstance> inventory, const std::string& itemId) {
        auto* object = Platform::Core::Instantiate(LoginBonusTemplates::RewardReceivedDialogTemplate().get());
        auto* dialog = object->GetComponent<LoginBonusRewardReceivedDialog>();
        // EXPECT is used because ASSERT can't return from a function with a result.
        EXPECT_TRUE(RunUntilDone(dialog->SetReward(AppContainer().Resolve<Repository::IStoreRepository>(),
                                                   AppContainer().Resolve<Repository::StoreModelFactory>(), inventory, {"Week", 1, itemId})));
        // Read before the dialog is destroyed. Each call makes its own dialog, so no mark carries
        // over from the case before.
        const bool shown = dialog->newIconRoot->activeSelf();
        Platform::Core::Object::Destroy(object);
        return shown;
    }
    // Only the class and the id are filled in, the two values the cases vary.
    static Platform::Backend::ItemInstance Held(const std::string& itemClass, const std::string& itemId) {
        Platform::Backend::ItemInstance instance;
        instance.ItemClass = itemClass;
        instance.ItemId = itemId;
        return instance;
    }
};

TEST_F(LoginBonusTest, TheShippedScreenShowsTodayAndItsReceivedDialogOverTheTrack) {
    // A scheduled week on the shipped screen's address, so that the first visit grants its day 1.
    SeedLoginBonuses({{"WeekLogin", Home::HomeScenes::DailyLoginBonusAddress}});
    // PassSequence isn't called, because the sequence itself is what this test watches: the
    // information screen is closed by hand, then the bonus screen appears, and then the received
    // dialog comes on top.
    StartHome();
    CloseInformation();
    ASSERT_TRUE(RunUntil([] { return !BonusScreens().empty(); }));
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind(ReceivedDialogName, 0) == 0; }, 600));
    Settle(30);
    auto* screen = BonusScreens().front();
    auto* view = screen->loginBonusView.get();
    EXPECT_EQ(screen->Today(), 1);
    EXPECT_EQ(view->Cells().size(), 7u);
    // One day granted, so one leading 1.
    EXPECT_EQ(Received(view), "1000000");
    EXPECT_EQ(Marks(view, &LoginBonusRewardItem::todayBgRoot), "1000000");
    EXPECT_EQ(Marks(view, &LoginBonusRewardItem::lastDayRoot), "0000001");
    // The last cell writes its day in a text of its own, the others in normalDayText.
    EXPECT_EQ(view->Cells()[6]->lastDayText->text(), "7");
    EXPECT_EQ(view->daysText->text(), "2") << "today + 1";
    EXPECT_EQ(view->Cells()[0]->normalDayText->text(), "1");

    auto* dialog = Top()->GetComponent<LoginBonusRewardReceivedDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->newIconRoot->activeSelf()) << "a currency bundle is never new";
    // The first click closes; a second one, and the back key, do nothing more.
    Platform::Core::Ref<LoginBonusRewardReceivedDialog> watched(dialog);
    // The watching reference was taken before the clicks, as the dialog pointer can't be used once
    // the dialog is gone.
    UI::DialogParts::RaiseClick(dialog->closeButton);
    UI::DialogParts::RaiseClick(dialog->closeButton);
    bool back = false;
    ASSERT_TRUE(RunUntilDone(dialog->OnBack(back)));
    // The dialog has to be gone before the screen beneath it is closed.
    ASSERT_TRUE(RunUntil([&] { return !watched; }));
    Platform::Core::Ref<LoginBonusPresenter> open(screen);
    UI::DialogParts::RaiseClick(view->closeButton);
    UI::DialogParts::RaiseClick(view->closeButton);
    ASSERT_TRUE(RunUntil([&] { return !open; }));
    // The sequence counts as completed after the bonus screen has closed, so this wait comes last.
    ASSERT_TRUE(RunUntil([&] { return Session().firstTimeLobbySequenceCompleted; }, 600));
}

TEST_F(LoginBonusTest, TheTrackMarksTheDaysReceivedTodayAndTheLastDay) {
    Booted();
    struct Case {
        int today;
        bool withEnd;
        const char* received;
        const char* todayBg;
    };
    // On day 3 the first three cells are received and the third is marked as today. On day 7 all
    // are received, and today falls on the same cell as the last day.
    for (const auto& c : {Case{3, true, "1110000", "0010000"}, Case{7, false, "1111111", "0000001"}}) {
        SCOPED_TRACE(c.today);
        auto* screen = Screen();
        const auto end = ParseIsoDateTime("2026-03-01T15:00:00Z");
        // Without an end, the date part of the screen is expected to be hidden.
        Fill(screen, c.today, c.withEnd ? std::optional<DateTime>(end) : std::nullopt);
        auto* view = screen->loginBonusView.get();
        ASSERT_EQ(view->Cells().size(), 7u);
        EXPECT_EQ(Received(view), c.received);
        EXPECT_EQ(Marks(view, &LoginBonusRewardItem::todayBgRoot), c.todayBg);
        EXPECT_EQ(Marks(view, &LoginBonusRewardItem::lastDayRoot), "0000001");
        EXPECT_EQ(Marks(view, &LoginBonusRewardItem::normalDayRoot), "1111110");
        // All seven cells get this text, even the seventh, whose normal day part is hidden.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(view->Cells()[i]->normalDayText->text(), std::to_string(i + 1));
        // Not capped at the length of the week: day 7 shows "8".
        EXPECT_EQ(view->daysText->text(), std::to_string(c.today + 1));
        EXPECT_EQ(view->dateTimeRoot->activeSelf(), c.withEnd);
        if (c.withEnd) EXPECT_EQ(view->dateTimeText->DateTime().UtcDateTime, end);
        // The cell the others are made from stays inactive and isn't among the seven.
        EXPECT_FALSE(view->itemTemplate->gameObject()->activeSelf());
        // Removed and given time to go before the next case creates its screen.
        Platform::Core::Object::Destroy(screen->gameObject());
        Settle(2);
    }
}

TEST_F(LoginBonusTest, ATappedCellEmitsItsReward) {
    Booted();
    auto* screen = Screen();
    Fill(screen, 2, std::nullopt);
    std::vector<int> days;
    auto subscription = screen->loginBonusView->OnRewardIconClicked().Subscribe([&](const SharedModels::LoginBonusReward& r) { days.push_back(r.Day); });
    // Index 4 is day 5 and index 0 is day 1. The taps run backwards, so the expected list also
    // proves that each tap reports its own cell.
    UI::DialogParts::RaiseClick(screen->loginBonusView->Cells()[4]->button);
    UI::DialogParts::RaiseClick(screen->loginBonusView->Cells()[0]->button);
    EXPECT_EQ(days, (std::vector<int>{5, 1}));
    subscription->Dispose();
}

TEST_F(LoginBonusTest, OnlyACollectibleNotHeldUnderItsClassIsNew) {
    Booted();
    struct Case {
        const char* name;
        std::vector<Platform::Backend::ItemInstance> inventory;
        const char* item;
        bool isNew;
    };
    // New takes two things: an item of a collectible kind, and no held instance with the same
    // class and id. The lantern held as "Frame" therefore still counts as new, while the charm,
    // the bundle and the title aren't new even with an empty inventory.
    const std::vector<Case> cases = {
        {"a skin not held", {}, kAoiFestival, true},
        {"the skin held", {Held("Skin", kAoiFestival)}, kAoiFestival, false},
        {"an icon held under another class", {Held("Frame", kLanternIcon)}, kLanternIcon, true},
        {"a currency bundle", {}, "gold_pack_1000", false},
        {"a portable item", {}, kSmokeCharm, false},
        {"a title", {}, kNewcomer, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewMark(c.inventory, c.item), c.isNew);
    }
}

}  // namespace
}  // namespace Orvik::Shop
