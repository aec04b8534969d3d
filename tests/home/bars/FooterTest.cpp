/*
 * Checks where the footer's buttons lead, above all whether the gacha button opens its scene or
 * gives a notice. The rule for a running lottery is first tested alone against a fixed time, then
 * through a started home scene with lotteries listed on the backend. Lotteries and settings are
 * put in place before Start, and the settings are global, so TearDown clears them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/home/bars/FooterPresenter.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/settings/AppSetting.h"
#include "src/ui/NotificationDialog.h"
#include "tests/home/bars/HomeShellFixture.h"

using namespace Orvik;
using namespace Orvik::Home;
using std::chrono::hours;

namespace {

class FooterTest : public Orvik::Home::Testing::HomeShellFixture {
protected:
    // A lottery by its window, in hours from now; none for an unset date.
    struct Window {
        const char* id;
        // Negative hours lie in the past; an empty value leaves the date out of the JSON
        // altogether.
        std::optional<int> startHours, endHours;
    };
    // Lists the lotteries on the backend before the start; the times are read from the engine's clock.
    void SetLotteries(const std::vector<Window>& windows) {
        std::string json = "[";
        // Read once, so that all windows are measured from the same instant: -48 and -24 give a
        // lottery that closed a day ago.
        const auto now = UtcNow();
        for (const auto& w : windows) {
            if (json.size() > 1) json += ",";
            json += std::string(R"({"LotteryId": ")") + w.id + "\"";
            if (w.startHours) json += R"(, "StartAt": ")" + FormatIsoDateTime(now + hours(*w.startHours)) + "\"";
            if (w.endHours) json += R"(, "EndAt": ")" + FormatIsoDateTime(now + hours(*w.endHours)) + "\"";
            json += "}";
        }
        json += "]";
        backend->RunServer([&](Orvik::Services::Backend::ServerApi& server) { server.SetTitleData("Lotteries", json); });
    }
    // The shipped settings with another tutorial lottery, until the test ends.
    void UseTutorialLottery(const std::string& id) {
        std::ifstream in(ORVIK_SOURCE_DIR "/assets/Resources/AppSetting.json");
        auto settings = nlohmann::json::parse(in);
        // Only this key is replaced; the rest stays as shipped, so the scene runs with its usual
        // settings.
        settings["tutorialGachaLotteryId"] = id;
        AppSetting::SetInstance(AppSetting::FromJson(settings.dump(), "AppSetting"));
    }
    void TearDown() override {
        // The fixture goes first, so whatever it takes down can still read the test's settings.
        HomeShellFixture::TearDown();
        AppSetting::SetInstance(nullptr);
    }
};

// The start belongs to the window and the end does not: a lottery starting now runs, one ending
// now has ended. DateTimeMin stands for an unset date, and the tutorial's id is refused even
// inside its window.
TEST(FooterLotteryRule, ALotteryRunsInsideItsWindowUnlessItIsTheTutorials) {
    // A fixed time far above DateTimeMin, so that taking hours off it neither underflows nor meets
    // the unset value.
    const DateTime now = DateTimeMin + std::chrono::days(800000);
    struct Case {
        const char* name;
        const char* id;
        DateTime start, end;
        bool running;
    };
    const Case cases[] = {
        {"inside both dates", "A", now - hours(1), now + hours(1), true},
        {"starting now", "A", now, now + hours(1), true},
        {"ending now", "A", now - hours(1), now, false},
        {"before its start", "A", now + hours(1), now + hours(2), false},
        {"after its end", "A", now - hours(2), now - hours(1), false},
        {"no dates", "A", DateTimeMin, DateTimeMin, true},
        {"no start, end ahead", "A", DateTimeMin, now + hours(1), true},
        {"no end, begun", "A", now - hours(1), DateTimeMin, true},
        // An unset date leaves the other one in force.
        {"no start, ended", "A", DateTimeMin, now - hours(1), false},
        {"no end, not begun", "A", now + hours(1), DateTimeMin, false},
        {"the tutorial's", "Tutorial", now - hours(1), now + hours(1), false},
    };
    for (const auto& c : cases) {
        LotteryModel lottery;
        lottery.LotteryId = c.id;
        lottery.StartAt = c.start;
        lottery.EndAt = c.end;
        EXPECT_EQ(FooterPresenter::IsRunning(lottery, now, "Tutorial"), c.running) << c.name;
    }
}

TEST_F(FooterTest, WithOnlyTheTutorialsOrClosedLotteriesTheGachaButtonGivesTheNoticeAndStays) {
    UseTutorialLottery("TutorialLottery");
    // Each entry fails for its own reason. The first is open but is the tutorial's, the next two
    // have ended, one of them without a start date, and Later has not begun. EndsNow ends at the
    // instant the list is written, so it is over by the time of the press.
    SetLotteries({{"TutorialLottery", -1, 24},
                  {"Closed", -48, -24},
                  {"EndedWithoutStart", std::nullopt, -1},
                  {"Later", 24, std::nullopt},
                  {"EndsNow", -1, 0}});
    Start();
    Press(Footer()->gachaButton);
    EXPECT_EQ(TakeNotice(), (std::pair<std::string, std::string>{"ガチャ", "現在開催中のガチャはありません"}));
    // Gives a wrongly started scene change time to show before the scene is checked.
    Settle(60);
    EXPECT_EQ(app().CurrentSceneName(), "Home");
    EXPECT_EQ(OpenBarriers(), 0);
}

TEST_F(FooterTest, ARunningLotteryOpensTheGacha) {
    // One running lottery is enough beside a closed one; without a start date only its end counts.
    SetLotteries({{"Closed", -48, -24}, {"Open", std::nullopt, 24}});
    Start();
    Press(Footer()->gachaButton);
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Gacha"; }));
    Settle(30);
    EXPECT_EQ(OpenBarriers(), 0);
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty());
}

TEST_F(FooterTest, EachButtonSwitchesTheMainSceneAlsoToTheSceneShown) {
    Start();
    using Pick = Platform::Core::Ref<Platform::UI::Button> FooterView::*;
    // A pointer to member names the button without holding it, so each row presses the one on the
    // footer that is live at that moment.
    struct Case {
        Pick button;
        const char* scene;
    };
    // Each row starts where the one before ended. The home battle button comes right after home
    // because that is the layout which shows it.
    const Case cases[] = {{&FooterView::characterButton, "CharacterTop"},
                          {&FooterView::battleButton, "BattleTop"},
                          {&FooterView::shopButton, "Shop"},
                          {&FooterView::homeButton, "Home"},
                          {&FooterView::homeBattleButton, "BattleTop"}};
    for (const auto& c : cases) {
        if (!Footer()) Go(home);  // the shop has no footer
        Press(Footer()->*c.button);
        ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == c.scene; })) << c.scene;
        Settle(30);
    }
    // The scene's name stays the same on a reload, so a new root object is the proof. The root may
    // be missing for a while during the load, hence the second condition.
    auto* before = CurrentRoot();
    Press(Footer()->battleButton);
    ASSERT_TRUE(RunUntil([&] { return CurrentRoot() != before && CurrentRoot(); })) << "the battle top loads again";
}

// Nothing opens the dialog yet; the footer holds its template as its installer bound it.
TEST_F(FooterTest, TheFooterHoldsTheBattleSelectDialogTemplateItsInstallerBinds) {
    Start();
    auto* presenter = Footer()->GetComponent<FooterPresenter>();
    ASSERT_NE(presenter, nullptr);
    // Compared by address; no dialog has to be loaded for this.
    EXPECT_EQ(presenter->BattleSelectDialogAssetReference(),
              Platform::Assets::AssetReference(BattleMatchMakingLineupTemplates::BattleSelectDialogAddress));
}

}  // namespace
