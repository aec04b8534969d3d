/*
 * Spawns the line-up overlay from its template, injects a list of room players and checks which of
 * the five slots they land in. Open builds a presenter ready to show, Show brings the overlay in,
 * and Slots flattens the view into five strings that a test compares with its expected row. One
 * test bypasses the presenter and calls ShowPlayers on the view to check what a second line-up
 * leaves behind. The last one checks that requests to leave finish at once and change nothing on
 * screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/matchmaking/lineup/BattleMatchMakingResultPresenter.h"
#include "src/matchmaking/lineup/BattleMatchMakingResultView.h"
#include "tests/ui/UiTestFixture.h"

namespace Orvik::Testing {
namespace {

using SharedModels::PlayerRole;

// The shipped line-up overlay, injected with its players as the lazy does.
class BattleMatchMakingResultPresenterTest : public UiTestFixture {
protected:
    BattleMatchMakingResultPresenter* Open(const std::vector<std::shared_ptr<RoomPlayer>>& players) {
        auto* root = Spawn(BattleMatchMakingLineupTemplates::BattleMatchMakingResultUITemplate());
        auto* presenter = root->GetComponent<BattleMatchMakingResultPresenter>();
        BattleMatchMakingResultUIArg arg;
        arg.RoomPlayers = players;
        // The players go in before the frame runs, so whatever the presenter does in its first
        // frame already finds them.
        presenter->Inject(arg);
        RunFrames(1);
        return presenter;
    }

    // Each slot's player name, "-" for a hidden slot; player1 first.
    static std::vector<std::string> Slots(const BattleMatchMakingResultView& view) {
        std::vector<std::string> names;
        for (const auto* item : {view.player1.get(), view.player2.get(), view.player3.get(), view.player4.get(), view.player5.get()})
            names.push_back(item->gameObject()->activeSelf() ? item->playerName->text() : "-");
        return names;
    }

    static std::shared_ptr<RoomPlayer> Player(const std::string& name, PlayerRole role) {
        auto player = std::make_shared<RoomPlayer>();
        // The id is derived from the name, so two players in one line-up need different names to
        // count as different players.
        player->PlayerId = "id-" + name;
        player->Name = name;
        player->Role = role;
        return player;
    }
    static std::shared_ptr<RoomPlayer> K(const std::string& name) { return Player(name, PlayerRole::Killer); }
    static std::shared_ptr<RoomPlayer> S(const std::string& name) { return Player(name, PlayerRole::Survivor); }
};

TEST_F(BattleMatchMakingResultPresenterTest, TheFirstKillerTakesTheTopSlotAndUpToFourSurvivorsTheOthersInOrder) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<RoomPlayer>> players;
        std::vector<std::string> slots;
    };
    // Neither the killer's place in the list nor a surplus player shifts the others: with k1, a,
    // k2 the top slot takes k1, a takes the second and k2 is left out instead of filling a
    // survivor slot. Without a killer the top slot stays hidden and the survivors still start at
    // the second.
    const Case cases[] = {
        {"full line-up", {K("k"), S("a"), S("b"), S("c"), S("d")}, {"k", "a", "b", "c", "d"}},
        {"one against one", {S("a"), K("k")}, {"k", "a", "-", "-", "-"}},
        {"no killer", {S("a"), S("b")}, {"-", "a", "b", "-", "-"}},
        {"two killers", {K("k1"), S("a"), K("k2")}, {"k1", "a", "-", "-", "-"}},
        {"a fifth survivor", {S("a"), S("b"), K("k"), S("c"), S("d"), S("e")}, {"k", "a", "b", "c", "d"}},
        {"nobody", {}, {"-", "-", "-", "-", "-"}},
    };
    for (const auto& c : cases) {
        auto* presenter = Open(c.players);
        auto show = presenter->Show();
        // An unfinished show ends the whole test here, because Outcome below is meant for a task
        // that has completed.
        ASSERT_TRUE(RunUntilDone(show)) << c.name;
        EXPECT_EQ(Outcome(show), "ok") << c.name;
        EXPECT_EQ(Slots(*presenter->view), c.slots) << c.name;
        EXPECT_TRUE(presenter->view->fader->Visible()) << c.name;
    }
}

TEST_F(BattleMatchMakingResultPresenterTest, AShowAfterAnotherLineUpHidesTheSlotsItNoLongerFills) {
    auto* presenter = Open({K("k"), S("a"), S("b"), S("c")});
    presenter->view->ShowPlayers({K("k"), S("a"), S("b"), S("c")});
    // The first line-up filled four slots. This one has a single survivor, so the slots that held
    // k, b and c must be switched off, while the second changes from a to x.
    presenter->view->ShowPlayers({S("x")});
    EXPECT_EQ(Slots(*presenter->view), (std::vector<std::string>{"-", "x", "-", "-", "-"}));
}

TEST_F(BattleMatchMakingResultPresenterTest, TheBackKeyAndHideDoNothing) {
    auto* presenter = Open({K("k"), S("a")});
    auto show = presenter->Show();
    ASSERT_TRUE(RunUntilDone(show));
    bool withSceneTransition = true;
    auto back = presenter->OnBack(withSceneTransition);
    EXPECT_TRUE(back.IsCompleted());
    auto hide = presenter->Hide();
    EXPECT_TRUE(hide.IsCompleted());
    // The completed tasks alone would not rule out a fade that was started and left running, so
    // thirty frames pass before the overlay is checked again.
    RunFrames(30);
    EXPECT_TRUE(presenter->view->fader->Visible());
    EXPECT_EQ(Slots(*presenter->view), (std::vector<std::string>{"k", "a", "-", "-", "-"}));
}

}  // namespace
}  // namespace Orvik::Testing
