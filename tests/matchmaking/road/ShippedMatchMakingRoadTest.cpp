/*
 * Drives one client through the shipped scenes: title, home, battle top, matchmaking screen and
 * back to the battle top. Each step presses a button and then runs the client until the next
 * screen's presenter reports itself set up. The recording transport supplies the second half of
 * the evidence, as the requests it holds show that one ticket was created, polled and cancelled.
 * The steps build on one another, so most checks are assertions that stop the test at the first
 * failure.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "src/home/bars/FooterView.h"
#include "src/matchmaking/battletop/BattleTopPresenter.h"
#include "src/matchmaking/battletop/BattleTopView.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/testing/ShippedClientFixture.h"

namespace Orvik::Testing {
namespace {

// One client on the shipped catalog and scenes: from home to the battle top, the matchmaking screen
// searching the shipped normal queue, and back.
class ShippedMatchMakingRoadTest : public ShippedClientFixture {
protected:
    template <class T>
    static T* One() {
        // Inactive instances are passed over, so a screen that is loaded but hidden counts as
        // absent.
        auto live = Live<T>();
        for (auto* component : live)
            if (component->gameObject()->activeInHierarchy()) return component;
        return nullptr;
    }
    static BattleMatchMakingPresenter* Screen() {
        auto* presenter = One<BattleMatchMakingPresenter>();
        // Null until the presenter has started, so waiting on Screen() also waits out its loading.
        return presenter && presenter->Started() ? presenter : nullptr;
    }
    static BattleTopPresenter* Top() {
        auto* top = One<BattleTopPresenter>();
        return top && top->RoleApplied() ? top : nullptr;
    }
};

TEST_F(ShippedMatchMakingRoadTest, TheBattleTopOpensTheScreenWhichSearchesTheNormalQueueUntilCancelled) {
    ASSERT_TRUE(BootToTitle());
    ASSERT_TRUE(StartToHome());

    // The footer's battle button: the battle top.
    auto* footer = app().FooterUIRoot() ? app().FooterUIRoot()->GetComponentInChildren<Home::FooterView>(true) : nullptr;
    ASSERT_NE(footer, nullptr);
    // The second button is clicked only if the click on the first one fails.
    ASSERT_TRUE(Click(footer->homeBattleButton.get()) || Click(footer->battleButton.get()));
    ASSERT_TRUE(RunUntil([&] { return Top() != nullptr; }, 60 * 30)) << app().CurrentSceneName();
    EXPECT_EQ(app().CurrentSceneName(), "BattleTop");
    auto* top = One<BattleTopView>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(RunUntil([&] { return top->normalMatchButton->IsInteractable(); }, 60 * 10));

    // Its start: the matchmaking screen on the shipped normal queue, searching.
    top->normalMatchButton->Press();
    ASSERT_TRUE(RunUntil([&] { return Screen() != nullptr; }, 60 * 30)) << app().CurrentSceneName();
    auto arg = Screen()->UIArg();
    ASSERT_TRUE(arg && arg->Queue);
    EXPECT_EQ(arg->Queue->QueueName(), "NormalMatch");
    auto* view = Screen()->view.get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunUntil([&] { return view->startButton->IsInteractable(); }, 60 * 10));
    view->startButton->Press();
    ASSERT_TRUE(RunUntil([&] { return view->IsMatchMaking(); }, 60 * 10));
    ASSERT_TRUE(RunUntil([&] { return transport->Bodies("GetMatchmakingTicket").size() >= 1; }, 60 * 20)) << "the ticket is polled";
    // Polling must not create further tickets. The fatal size check also guards the front() call
    // below it.
    ASSERT_EQ(transport->Bodies("CreateMatchmakingTicket").size(), 1u);
    EXPECT_EQ(transport->Bodies("CreateMatchmakingTicket").front().value("QueueName", ""), "NormalMatch");

    // Cancel ends the search and leaves for the battle top.
    ASSERT_TRUE(RunUntil([&] { return view->cancelButton->IsInteractable(); }, 60 * 10));
    view->cancelButton->Press();
    // The scene name is checked together with the presenter, so the wait ends only when both agree
    // on the battle top.
    ASSERT_TRUE(RunUntil([&] { return Top() != nullptr && app().CurrentSceneName() == "BattleTop"; }, 60 * 30))
        << app().CurrentSceneName();
    EXPECT_EQ(transport->Bodies("CancelMatchmakingTicket").size(), 1u);
    EXPECT_EQ(Screen(), nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
