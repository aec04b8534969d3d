#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/matchmaking/screen/BattleMatchMakingScreenFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Reactive::Unit;
using PlayerRole = SharedModels::PlayerRole;

class BattleMatchMakingScreenLifetimeTest : public BattleMatchMakingScreenFixture {};

// A team change makes the screen read every member again. The screen can go while those reads are
// out, by a back press (its scene changes) or by a reboot (the screen goes at once); when the reads
// answer nothing runs on the gone screen and nothing more is sent for its panel.
TEST_F(BattleMatchMakingScreenLifetimeTest, ATeamChangeThenTheScreenGoingEndsTheMemberReads) {
    struct Case {
        const char* name;
        bool backPress;  // else the screen goes at once
    };
    for (const Case c : {Case{"a back press", true}, Case{"a reboot", false}}) {
        SCOPED_TRACE(c.name);
        team = std::make_shared<FakeTeam>();
        homeScenes = 0;
        readFrames = 0;
        AddOther("a", Survivor, "Alice");
        AddOther("b", Survivor, "Bob");
        team->Join(true, {"a"});
        Open(PlayerRole::Survivor);
        ASSERT_EQ(view->playerCountText->text(), "2/5");

        readFrames = 5;
        team->Join(true, {"a", "b"});
        team->memberChanged.OnNext(Unit{});
        RunFrames(1);
        const auto sent = records.size();
        if (c.backPress) {
            bool withSceneTransition = true;
            Await(presenter->OnBack(withSceneTransition));
            EXPECT_EQ(homeScenes, 1) << "the confirmed leave goes home";
        }
        Platform::Core::Object::Destroy(screen.get());
        RunFrames(readFrames + 10);
        EXPECT_FALSE(screen) << "the screen went";
        EXPECT_EQ(records.size(), sent) << "no character sent for a gone panel";
        EXPECT_FALSE(log->Contains("Team refresh failed"));
    }
}

}  // namespace
}  // namespace Orvik::Testing
