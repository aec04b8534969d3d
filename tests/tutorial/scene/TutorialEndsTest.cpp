#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialPlayer.h"
#include "src/tutorial/scene/BattleTutorialScene.h"
#include "tests/tutorial/scene/TutorialSceneFixture.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikNetworkState;
using SharedModels::PlayerRole;

std::size_t Count(const std::vector<std::string>& events, const std::string& kind) {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), kind));
}

struct EndCase {
    const char* name;
    PlayerRole role;
    bool retire;  // by the retire button, else the script's finish
    const char* stored;
    const char* event;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TutorialEndTest : public TutorialSceneFixture, public ::testing::WithParamInterface<EndCase> {};

// Retiring and finishing both record the taught side's tutorial as done and leave for home once,
// with no notice; only the analytics event tells a skip from a finish.
TEST_P(TutorialEndTest, TheTutorialIsRecordedAndTheSessionFinishedWithoutANotice) {
    const auto& c = GetParam();
    Enter(c.role);
    ASSERT_TRUE(WaitReady());
    const auto before = AttributionEvents();
    Platform::Core::Ref<Network::NetworkSession> session(TutorialSession());
    auto* scene = Scene();
    if (c.retire) {
        scene->Retire();
    } else {
        auto* context = scene->tutorialPlayer->context.get();
        ASSERT_NE(context, nullptr);
        context->Finish().Forget();
    }
    ASSERT_TRUE(OnScene("Home", 1200));
    Settle(120);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(StoredTutorialDone(c.stored)) << StoredProgression();
    auto events = AttributionEvents();
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(std::min(before.size(), events.size())));
    EXPECT_EQ(Count(events, c.event), 1u) << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TutorialEndTest,
    ::testing::Values(EndCase{"SurvivorRetires", PlayerRole::Survivor, true, "SurvivorTutorial", "SkipHumanTutorial"},
                      EndCase{"SurvivorFinishes", PlayerRole::Survivor, false, "SurvivorTutorial", "CompleteHumanTutorial"},
                      EndCase{"KillerRetires", PlayerRole::Killer, true, "KillerTutorial", "SkipGodTutorial"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stage's scene cannot be loaded: the start fails, the player is told the battle did not start,
// the network goes and home is loaded; the scene never reports ready.
class TutorialStartFailureTest : public TutorialSceneFixture {
protected:
    TutorialStartFailureTest() { stageRegistered = false; }
};

TEST_F(TutorialStartFailureTest, AMissingStageSceneShowsTheNoticeAndGoesHome) {
    Enter(PlayerRole::Survivor);
    EXPECT_FALSE(WaitReady(1200));
    EXPECT_TRUE(load.IsFaulted());
    ASSERT_TRUE(RunUntil([&] { return !Notices().empty(); }, 300));
    auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (std::vector<std::string>{Text(StringTableKey::Error), Text(StringTableKey::FailedToStartBattle)}));
    EXPECT_TRUE(OnScene("Home"));
    Settle(120);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_EQ(Notices().size(), 1u) << "one notice";
    EXPECT_TRUE(Live<Network::OrvikNetwork>().empty()) << "the network is shut down";
    EXPECT_TRUE(OverlayText().empty()) << "no overlay is left open";
}

// A script that cannot be read stops the start the same way.
TEST_F(TutorialStartFailureTest, AScriptThatCannotBeReadShowsTheNoticeAndGoesHome) {
    stageRegistered = true;
    survivorScript = "Tutorials/Battle/Missing.json";
    Enter(PlayerRole::Survivor);
    EXPECT_FALSE(WaitReady(1200));
    EXPECT_TRUE(load.IsFaulted());
    ASSERT_TRUE(RunUntil([&] { return !Notices().empty(); }, 300));
    EXPECT_EQ(Notices()[0], (std::vector<std::string>{Text(StringTableKey::Error), Text(StringTableKey::FailedToStartBattle)}));
    EXPECT_TRUE(OnScene("Home"));
    Settle(60);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_TRUE(Live<Network::OrvikNetwork>().empty()) << "no network was started";
}

class TutorialKillerTest : public TutorialSceneFixture {};

// The killer's script starts only once the local player controls the killer, and the killer's
// active skill never runs out: at no uses left it is reloaded, again after each use.
TEST_F(TutorialKillerTest, TheScriptWaitsForTheLocalKillerWhoseSkillIsReloadedAtNoUses) {
    Enter(PlayerRole::Killer);
    bool startedWithKiller = false;
    bool started = false;
    ASSERT_TRUE(RunUntil([&] {
        auto* scene = Scene();
        auto* player = scene ? scene->tutorialPlayer.get() : nullptr;
        auto* context = player ? player->context.get() : nullptr;
        if (!started && context && context->Role() == PlayerRole::Killer) {
            started = true;
            auto* environment = Battle::GameEnvironment::Instance();
            auto* killer = environment ? environment->Killer() : nullptr;
            startedWithKiller = killer && killer->ControlEnabled();
        }
        return load.IsCompleted();
    }, 3600));
    ASSERT_TRUE(Scene() && Scene()->IsReady());
    EXPECT_TRUE(started);
    EXPECT_TRUE(startedWithKiller) << "the script started before the local killer";

    auto* killer = Battle::GameEnvironment::Instance()->Killer();
    ASSERT_NE(killer, nullptr);
    ASSERT_NE(killer->Skill(), nullptr);
    auto skill = killer->Skill()->ActiveSkill();
    ASSERT_NE(skill, nullptr);
    // A skill of two uses: one use left is left alone, none left is reloaded.
    skill->DefaultUsageCount = 2;
    for (int use = 0; use < 3; ++use) {
        skill->RemainedUsageCount = 1;
        RunFrames(2);
        EXPECT_EQ(skill->RemainedUsageCount, 1) << "a use left is left alone";
        skill->RemainedUsageCount = 0;
        RunFrames(2);
        EXPECT_EQ(skill->RemainedUsageCount, skill->DefaultUsageCount) << "use " << use;
    }
}

// In the survivor tutorial the killer is not the player's: none is watched, and the start does
// not wait for one.
TEST_F(TutorialKillerTest, TheSurvivorTutorialStartsWithoutAKiller) {
    Enter(PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->Killer(), nullptr);
    bool controlled = false;
    for (auto* survivor : environment->Survivors()) controlled = controlled || survivor->ControlEnabled();
    EXPECT_TRUE(controlled);
}

}  // namespace
}  // namespace Orvik::Testing
