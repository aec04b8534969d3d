/*
 * Drives the lobby's arrival sequence on a running home and checks what it opens, in which order,
 * and what it leaves in the session. The tests seed bonuses, late battle results or a tutorial
 * outcome, start the home, then run frames until a dialog, a bonus screen or the chat appears. The
 * fixture's entries list holds the form of each request made to "Entry", which tells a granting
 * visit ("full") from a "check" or a "notification" one. On a first visit the information page has
 * to be closed before the later steps can be seen.
 */
#include <gtest/gtest.h>

#include "platform/backend/BackendClientAPI.h"
#include "services/backend/ServerApi.h"

#include "src/home/scene/HomeView.h"
#include "src/home/ticker/NotificationTickerController.h"
#include "src/home/voice/VoiceNavigation.h"
#include "src/profile/ProfileUIPresenter.h"
#include "src/ui/Toast.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Home::Testing {
namespace {

class LobbySequenceTest : public LobbyHomeFixture {
protected:
    // Two scheduled bonuses; the backend grants them in title-data order.
    void SeedTwoBonuses() {
        SeedLoginBonuses({{"SpringLogin", "Test/LoginBonus/Spring.prefab"}, {"WinterLogin", "Test/LoginBonus/Winter.prefab"}});
    }
    // Past the tutorials, the information page and the voice navigation.
    void PassFirstTimeSteps() { CloseInformation(); }
    // The loop ends when no screen has shown within 120 frames, so the gap between closing one
    // screen and the opening of the next does not end it early.
    void CloseEveryBonusScreen() {
        while (RunUntil([] { return !BonusScreens().empty(); }, 120)) CloseBonusScreen(BonusScreens().front());
    }
    bool SequenceDone() { return Session().firstTimeLobbySequenceCompleted; }
    // An object already asked to go can still be found among the live ones, so those are filtered
    // out; a test would otherwise read or press a toast that is about to vanish.
    static std::vector<UI::Toast*> LiveToasts() {
        std::vector<UI::Toast*> out;
        for (auto* toast : Live<UI::Toast>())
            if (!toast->gameObject()->IsDestroyRequested()) out.push_back(toast);
        return out;
    }
    // Looks only at the top of the stack: false when the stack is empty, when the top screen has
    // no profile presenter, and when the profile was opened without asking for the battle record.
    bool BattleRecordOpen() {
        auto* top = Top();
        auto* profile = top ? top->GetComponent<Profile::ProfileUIPresenter>() : nullptr;
        return profile && profile->Arg().OpenBattleRecord;
    }
};

TEST_F(LobbySequenceTest, TheFirstVisitRunsEveryStepInOrderAndEndsWithTheChat) {
    SeedTwoBonuses();
    // The answer reports a waiting present, so the badge checks further down can expect the
    // present badge on and the achievement badge off.
    editAnswer = [](nlohmann::json& answer) { answer["IsExistsPresent"] = true; };
    StartHome([&] { SeedLazyResults({{"room-late", "2026-02-09T20:00:00Z"}}, ""); });

    // The home fades in and its overlay goes before the first dialog of the sequence.
    ASSERT_TRUE(RunUntil([&] { return Information() != nullptr; }));
    EXPECT_EQ(OpenBarriers(), 0) << "no overlay over the information page";
    // No tutorial is set to start, so both scenarios are asked about, the character story first. A
    // tutorial that starts would keep the back key suspended.
    EXPECT_EQ(tutorial->asked, (std::vector{OutGameTutorialScenarioType::CharacterStory, OutGameTutorialScenarioType::Gacha}));
    EXPECT_FALSE(BackKeySuspended()) << "resumed once no tutorial started";
    EXPECT_TRUE(entries.empty()) << "nothing asked of Entry before the page is closed";
    EXPECT_FALSE(ChatShown());
    CloseInformation();
    // The voice navigation started, then the full entry granted both bonuses: the first screen, alone.
    ASSERT_TRUE(RunUntil([] { return !BonusScreens().empty(); }));
    EXPECT_TRUE(AppContainer().Resolve<VoiceNavigation>()->Started());
    EXPECT_EQ(entries, std::vector<std::string>{"full"});
    EXPECT_EQ(currencySignals, 1) << "one signal before the first screen";
    // Two bonuses were granted at once. These frames give a second screen time to open wrongly
    // beside the first before they are counted.
    Settle(30);
    auto screens = BonusScreens();
    ASSERT_EQ(screens.size(), 1u);
    // rfind with position 0 can match only at the start, so 0 means the name begins with the bonus
    // id; anything that follows the id in the object's name is ignored.
    EXPECT_EQ(screens[0]->gameObject()->name().rfind("SpringLogin", 0), 0u);
    EXPECT_EQ(screens[0]->Today(), 1);
    EXPECT_EQ(screens[0]->ShownRewardId(), "gold_pack_1000");
    EXPECT_TRUE(screens[0]->Injected());

    // The badges came from that answer, on the home screen and in the header.
    auto* view = Presenter()->mainView.get();
    EXPECT_TRUE(view->presentBoxBadge->activeSelf());
    EXPECT_FALSE(view->achievementBadge->activeSelf());

    CloseBonusScreen(screens[0]);
    ASSERT_TRUE(RunUntil([] { return !BonusScreens().empty(); }));
    Settle(30);
    ASSERT_EQ(BonusScreens().size(), 1u);
    EXPECT_EQ(BonusScreens()[0]->gameObject()->name().rfind("WinterLogin", 0), 0u) << "the second, after the first was closed";
    EXPECT_FALSE(ChatShown());
    CloseBonusScreen(BonusScreens()[0]);

    // The late result goes to the ticker: its toast, then the battle record. The chat comes last.
    ASSERT_TRUE(RunUntil([&] { return SequenceDone(); }));
    // An exact match is possible because the test clock stands still while frames run and moves
    // only when a test sets or advances it.
    EXPECT_EQ(Session().lastParticipationCheckedAt, Now());
    // Still one: the second bonus screen brought no signal of its own.
    EXPECT_EQ(currencySignals, 1);
    ASSERT_TRUE(RunUntil([&] { return ChatShown(); }));
    ASSERT_TRUE(RunUntil([&] { return !LiveToasts().empty(); }, 600));
    auto* toast = LiveToasts().front();
    EXPECT_EQ(toast->content->text(), NotificationTickerController::LazyBattleResultToastText);
    // Taps count once the toast has faded in.
    Settle(60);
    EXPECT_FALSE(BattleRecordOpen()) << "the record waits for the toast";
    toast->button->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return BattleRecordOpen(); }, 600));
    EXPECT_EQ(entries, std::vector<std::string>{"full"});
}

TEST_F(LobbySequenceTest, LaterVisitsCheckParticipationAtMostEveryTwoMinutes) {
    StartHome();
    PassSequence();
    EXPECT_EQ(entries, std::vector<std::string>{"full"}) << "the first visit always grants, receivable or not";
    // Copied now, because the visit that makes a "check" request overwrites the session's value.
    const DateTime firstChecked = Session().lastParticipationCheckedAt;

    // Time since the last check, case by case: 60 s gives "notification"; 60 + 60 = 120 s is still
    // "notification", so the limit itself does not count as passed; one second more, 121 s, gives
    // "check" and restarts the interval; 30 s after that is "notification" again.
    struct Case {
        int secondsLater;
        const char* form;
    };
    // Seconds after the previous visit; the interval counts from the last participation check.
    for (const Case c : {Case{60, "notification"}, Case{60, "notification"}, Case{1, "check"}, Case{30, "notification"}}) {
        SCOPED_TRACE(c.secondsLater);
        Advance(std::chrono::seconds(c.secondsLater));
        const auto before = entries.size();
        Revisit();
        // The size must be exactly one more than before, so a visit that asked twice would run
        // into the timeout instead of passing.
        ASSERT_TRUE(RunUntil([&] { return entries.size() == before + 1 && ChatShown(); }));
        EXPECT_EQ(entries.back(), c.form);
        EXPECT_EQ(OpenBarriers(), 0) << "the check's overlay is closed";
        EXPECT_TRUE(Information() == nullptr) << "the information page only once a session";
    }
    // 60 + 60 + 1 = 121: only the third visit moved the time. Had the last visit moved it too, it
    // would be 151 seconds on.
    EXPECT_EQ(Session().lastParticipationCheckedAt, firstChecked + std::chrono::seconds(121));
}

TEST_F(LobbySequenceTest, ABonusIsReceivableAgainFromTheResetHourAfterItsCheck) {
    // Reset at 4:00 UTC+9, that is 19:00 UTC. A session reads the statuses once, so each case
    // seeds its status and starts a new session (auto login brings it home again).
    SetCommandLine({"--autologin", "0"});
    SeedLoginBonuses({{"SpringLogin", "Test/LoginBonus/Spring.prefab"}});
    ASSERT_TRUE(Boot());
    PassSequence();
    struct Case {
        const char* checkedAt;
        const char* visitAt;
        bool receivable;
    };
    // The first pair is checked a minute before the reset: not receivable at 18:59:59, receivable
    // at 19:00:00, although only 60 seconds have passed since the check. The second pair is
    // checked exactly at the reset, which already belongs to the new day, so it has to wait the
    // full 24 hours.
    const Case cases[] = {
        {"2026-02-10T18:59:00Z", "2026-02-10T18:59:59Z", false},
        {"2026-02-10T18:59:00Z", "2026-02-10T19:00:00Z", true},
        {"2026-02-10T19:00:00Z", "2026-02-11T18:59:59Z", false},
        {"2026-02-10T19:00:00Z", "2026-02-11T19:00:00Z", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.checkedAt) + " then " + c.visitAt);
        const nlohmann::json status = {{"SpringLogin", {{"LoginBonusId", "SpringLogin"}, {"CheckedAt", c.checkedAt}, {"Day", 1}}}};
        const auto player = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(player, {{"LoginBonusStatus", status.dump()}}, Services::Backend::UserDataPermission::Private);
        });
        SetNow(c.visitAt);
        App::Reboot();
        // The order matters: during a restart there may be no instance, so it is tested before
        // app() is asked for its scene.
        ASSERT_TRUE(RunUntil([&] { return !App::IsRebooting() && App::Instance() && app().CurrentSceneName() == "Home"; }, 900));
        PassSequence();
        // The first visit of a session asks for "full" whatever the status says. Its entry is
        // dropped, so only the second visit, whose form depends on the reset hour, is judged.
        entries.clear();
        Revisit();
        ASSERT_TRUE(RunUntil([&] { return entries.size() == 1; }));
        // Only "full" is compared, since a visit with nothing receivable may use either of the
        // other forms.
        EXPECT_EQ(entries[0] == "full", c.receivable) << entries[0];
        CloseEveryBonusScreen();
        ASSERT_TRUE(RunUntil([&] { return ChatShown(); }));
    }
}

TEST_F(LobbySequenceTest, AStartedTutorialEndsTheSequenceAndTheNextVisitRunsTheFirstTimeSteps) {
    // The gacha scenario is the second one asked about, so the sequence gets through the first
    // question before it is stopped.
    tutorial->starts = OutGameTutorialScenarioType::Gacha;
    StartHome();
    ASSERT_TRUE(RunUntil([&] { return tutorial->asked.size() == 2; }));
    // A page that must not appear can only be ruled out by waiting, here for 120 frames after the
    // second question.
    Settle(120);
    EXPECT_TRUE(Information() == nullptr);
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(BackKeySuspended()) << "the tutorial keeps the back key";
    // The flag is still false, so the next visit counts as a first one and asks for "full" again.
    EXPECT_FALSE(SequenceDone());

    Revisit();
    PassSequence();
    EXPECT_FALSE(BackKeySuspended());
    EXPECT_EQ(entries, std::vector<std::string>{"full"});
}

TEST_F(LobbySequenceTest, AFailingTutorialCheckGivesTheBackKeyBack) {
    tutorial->fails = true;
    StartHome();
    // Waits for one question, not two, because the failure may end the sequence at the first.
    ASSERT_TRUE(RunUntil([&] { return !tutorial->asked.empty(); }));
    Settle(60);
    EXPECT_FALSE(BackKeySuspended());
    EXPECT_TRUE(entries.empty()) << "the failure ends the sequence";
    EXPECT_FALSE(SequenceDone());
    EXPECT_EQ(OpenBarriers(), 0);
}

TEST_F(LobbySequenceTest, AGrantedBonusMissingFromTheLoadedOnesIsLoggedAndTheRestGoesOn) {
    SeedTwoBonuses();
    // No loaded bonus has this id, so the sequence finds a grant it cannot show. It has to log the
    // id, skip it and carry on with the two seeded ones.
    extraGranted = nlohmann::json::array({{{"Id", "RetiredLogin"}, {"Day", 3}, {"RewardId", "gold_pack_1000"}}});
    StartHome([&] { SeedLazyResults({{"room-late", "2026-02-09T20:00:00Z"}}, ""); });
    PassFirstTimeSteps();
    ASSERT_TRUE(RunUntil([] { return !BonusScreens().empty(); }));
    EXPECT_TRUE(log->Contains("RetiredLogin"));
    std::vector<std::string> shown;
    while (RunUntil([] { return !BonusScreens().empty(); }, 120)) {
        Settle(20);
        // Both seeded ids are 11 characters long, so the cut keeps the id and drops whatever
        // follows it in the object's name.
        shown.push_back(BonusScreens().front()->gameObject()->name().substr(0, 11));
        CloseBonusScreen(BonusScreens().front());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"SpringLogin", "WinterLogin"}));
    ASSERT_TRUE(RunUntil([&] { return SequenceDone(); }));
    EXPECT_EQ(Session().lastParticipationCheckedAt, Now());
    ASSERT_TRUE(RunUntil([&] { return !LiveToasts().empty(); }, 600)) << "the late results still reach the ticker";
}

TEST_F(LobbySequenceTest, ALoginPackScreenShowsItsPackDayAndRewardsTheBonusDay) {
    SeedLoginBonuses({{"PackLogin", "Test/LoginBonus/Pack.prefab", "login_pack_item"}});
    // The two day numbers differ on purpose: 5 must show as today's day, while the reward is
    // looked up with day 2. The grant's own reward id "x" would show up in the check below if the
    // screen used it.
    extraGranted = nlohmann::json::array({{{"Id", "PackLogin"}, {"Day", 2}, {"RewardId", "x"}, {"LoginPackDay", 5}}});
    StartHome();
    PassFirstTimeSteps();
    ASSERT_TRUE(RunUntil([] { return !BonusScreens().empty(); }));
    Settle(30);
    auto* screen = BonusScreens().front();
    EXPECT_EQ(screen->Today(), 5);
    EXPECT_EQ(screen->ShownRewardId(), "cf12ef1b-43d1-4618-9a06-61e7687cdd7b") << "day 2's reward";
}

TEST_F(LobbySequenceTest, RandomTableItemsGetTheirDialogWhichTheSequenceDoesNotWaitFor) {
    SeedTwoBonuses();
    editAnswer = [](nlohmann::json& answer) {
        // Answers without a login bonus stay as they are, so the drawn item comes only with the
        // granting visit.
        if (answer["LoginBonusResult"].empty()) return;
        answer["GrantedItemsResponse"]["Granted"]["Items"].push_back({{"ItemId", "drawn-item"}, {"Amount", 1}});
        answer["GrantedItemsResponse"]["Results"].push_back(
            {{"GrantedItemIdsFromRandomTable", {"drawn-item"}}, {"GrantedRedeemCrystals", {{{"Amount", 30}, {"ConvertedItemId", "dup"}}}}});
    };
    StartHome();
    PassFirstTimeSteps();
    CloseEveryBonusScreen();
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind("RewardConfirmationDialog", 0) == 0; })) << TopName();
    // Nothing here closes the dialog, so reaching the chat shows that the sequence did not wait
    // for it. The next check makes sure it is still on top.
    EXPECT_TRUE(RunUntil([&] { return SequenceDone() && ChatShown(); })) << "the sequence ends under the open dialog";
    EXPECT_EQ(TopName().rfind("RewardConfirmationDialog", 0), 0u);
}

TEST_F(LobbySequenceTest, OnlyLateResultsNewerThanTheLastLookAreAnnounced) {
    StartHome([&] {
        SeedLazyResults({{"room-seen", "2026-02-09T11:00:00Z"}}, "");
        Platform::Backend::UpdateUserDataRequest request;
        // The write needs the session's authentication context, so it is done in the callback,
        // where a session already exists.
        request.AuthenticationContext = auth().CurrentSession()->AuthenticationContext();
        // Last look at 12:00, result from 11:00: one hour too old to be announced. The first test
        // stores no such time, and its result is announced.
        request.Data = {{"LazyResultCheckedAt", R"({"At":"2026-02-09T12:00:00Z"})"}};
        auto answer = Await(Platform::Backend::BackendClientAPI::UpdateUserData(std::move(request)));
        ASSERT_FALSE(answer.Error);
    });
    PassSequence();
    // The toast could come late, so 300 more frames pass before its absence is accepted.
    RunFrames(300);
    EXPECT_TRUE(LiveToasts().empty());
}

}  // namespace
}  // namespace Orvik::Home::Testing
