#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameServerUnlockTask.h"
#include "src/network/BattleSession.h"
#include "tests/stageworld/StageWorldFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::LockDeviceBehaviour;

// How often each peer's copy of a tower woke its terminal and shut it down.
struct StageWorldTerminalCounts {
    int wakes = 0;
    int shutdowns = 0;
    bool working = false;
};

class StageWorldTowersTest : public StageWorldFixture {
protected:
    // Follows the terminals of every tower on every peer, one poll a frame.
    void WatchTerminals() {
        for (std::size_t p = 0; p < peers.size(); ++p)
            for (auto* tower : HostTowers()) {
                auto* copy = TowerOn(peers[p], tower);
                auto& counts = terminals[{p, tower}];
                if (!copy) continue;
                if (copy->TerminalWorking() && !counts.working) ++counts.wakes;
                if (!copy->TerminalWorking() && counts.working) ++counts.shutdowns;
                counts.working = copy->TerminalWorking();
            }
    }
    bool RunWatching(const std::function<bool()>& done, int frames) {
        return RunUntil(
            [&] {
                WatchTerminals();
                return done();
            },
            frames);
    }
    // One survivor's unlock of one tower to its end, its half mark checked on the way.
    void UnlockFully(Battle::NetworkCharacter* survivor, LockDeviceBehaviour* tower) {
        auto progress = std::make_shared<std::vector<float>>();
        auto halves = std::make_shared<std::vector<float>>();
        Platform::Reactive::CompositeDisposable watch;
        watch.Add(tower->OnProgressChanged().Subscribe([progress](float value) { progress->push_back(value); }));
        watch.Add(tasks->UnlockTask().OnHalfUnlocked().Subscribe(
            [halves, tower](Battle::IUnlocker*) { halves->push_back(tower->Progress()); }));
        StartUnlocking(survivor, tower);
        ASSERT_TRUE(RunWatching([&] { return tower->Unlocked(); }, 3000)) << "progress " << tower->Progress();
        // Standing up again shuts the terminal down.
        EXPECT_TRUE(RunWatching([&] { return StateOf(survivor) == CharacterStateType::Default; }, 600));
        RunWatching([] { return false; }, 30);
        watch.Dispose();

        const float half = tower->MaxProgress() / 2.0f;
        ASSERT_EQ(halves->size(), 1u);
        const float atHalf = halves->front();
        EXPECT_GE(atHalf, half);
        auto at = std::find(progress->begin(), progress->end(), atHalf);
        ASSERT_NE(at, progress->end());
        if (at != progress->begin()) {
            EXPECT_LT(*(at - 1), half) << "the half mark came after the crossing step";
        }
    }

    std::map<std::pair<std::size_t, LockDeviceBehaviour*>, StageWorldTerminalCounts> terminals;
};

// Two survivors open three of the five towers from their terminals: each terminal wakes and shuts
// down once on every peer, the exit opens on every peer's session, the treasure is asked for once, and opening
// the rest leaves the count two below zero.
TEST_F(StageWorldTowersTest, TwoSurvivorsOpenThreeTowersAndTheExitOpensOnEveryPeer) {
    auto* situation = HostSituation();
    ASSERT_EQ(situation->MinimumTowerCountToUnlock(), 3);
    ASSERT_EQ(situation->Towers().size(), 5u);
    int treasures = 0;
    int exitOpenings = 0;
    subscriptions.Add(Network::BattleSession::Instance()->OnExitOpened().Subscribe([&](Platform::Reactive::Unit) { ++exitOpenings; }));
    subscriptions.Add(situation->OnSpawnTreasure().Subscribe([&](Platform::Reactive::Unit) { ++treasures; }));
    auto towers = HostTowers();
    ASSERT_EQ(towers.size(), 5u);

    UnlockFully(survivors[0], towers[0]);
    UnlockFully(survivors[1], towers[1]);
    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), 1);
    EXPECT_FALSE(situation->ExitOpened());
    UnlockFully(survivors[0], towers[2]);

    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), 0);
    EXPECT_TRUE(situation->ExitOpened());
    // Each peer's session hands the host's exit opening on to the battle's hub, once.
    EXPECT_TRUE(RunUntil([&] { return exitOpenings >= static_cast<int>(peers.size()); }, 300));
    RunFrames(30);
    EXPECT_EQ(exitOpenings, static_cast<int>(peers.size()));
    for (std::size_t p = 0; p < peers.size(); ++p) {
        SCOPED_TRACE(peers[p].Id());
        for (int t = 0; t < 3; ++t) {
            const auto& counts = terminals[{p, towers[t]}];
            EXPECT_EQ(counts.wakes, 1) << "tower " << t;
            EXPECT_EQ(counts.shutdowns, 1) << "tower " << t;
            EXPECT_TRUE(RunUntil([&] { return TowerOn(peers[p], towers[t])->Unlocked(); }, 300)) << "tower " << t;
        }
        for (int t = 3; t < 5; ++t) EXPECT_EQ((terminals[{p, towers[t]}].wakes), 0) << "tower " << t;
    }
    EXPECT_EQ(treasures, 1);

    situation->AllTowerUnlock(survivors[1]->CharacterBehaviour());
    RunFrames(30);
    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), -2);
    EXPECT_EQ(treasures, 1);
}

// How far a survivor at work is pulled off its seat, and whether it breaks off.
struct StageWorldPull {
    const char* name;
    float distance;
    bool breaksOff;
};

void PrintTo(const StageWorldPull& row, std::ostream* out) { *out << row.name; }

class StageWorldPullTest : public StageWorldTowersTest, public ::testing::WithParamInterface<StageWorldPull> {};

// Pulled more than a unit off its seat, a survivor goes back to Default on every peer and the
// tower stays locked; within a unit it works on.
TEST_P(StageWorldPullTest, ASurvivorPulledOffItsSeatBreaksOffBeyondOneUnit) {
    const auto& row = GetParam();
    auto* survivor = survivors[1];
    auto* tower = HostTowers()[1];
    StartUnlocking(survivor, tower);
    ASSERT_TRUE(RunUntil([&] { return tower->Progress() > 0.0f; }, 1200));
    ASSERT_EQ(StateOf(survivor), CharacterStateType::Unlocking);

    const auto away = survivor->CharacterBehaviour()->transform()->position() + Platform::Math::Vector3(0, 0, -row.distance);
    for (const auto& peer : peers)
        if (auto* copy = CopyOn<Battle::NetworkCharacter>(peer, survivor)) copy->CharacterBehaviour()->Teleport(away);
    RunFrames(2);
    // The peer that steers it holds it where it was pulled to.
    for (const auto& peer : peers) {
        if (peer.Ref() == survivor->Object()->InputAuthority()) {
            EXPECT_LT((CopyOn<Battle::NetworkCharacter>(peer, survivor)->CharacterBehaviour()->transform()->position() - away).magnitude(), 0.05f);
        }
    }
    if (row.breaksOff) {
        for (const auto& peer : peers) {
            SCOPED_TRACE(peer.Id());
            auto* copy = CopyOn<Battle::NetworkCharacter>(peer, survivor);
            EXPECT_TRUE(RunUntil([&] { return StateOf(copy) == CharacterStateType::Default; }, 120));
        }
        RunFrames(60);
        EXPECT_FALSE(tower->Unlocked());
    } else {
        const float before = tower->Progress();
        RunFrames(60);
        EXPECT_EQ(StateOf(survivor), CharacterStateType::Unlocking);
        EXPECT_GT(tower->Progress(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Pulls, StageWorldPullTest,
                         ::testing::Values(StageWorldPull{"HalfAUnit", 0.5f, false}, StageWorldPull{"OneAndAHalfUnits", 1.5f, true}),
                         [](const ::testing::TestParamInfo<StageWorldPull>& info) { return std::string(info.param.name); });

// Towers of 120 units, so that a share of the work is a round percentage.
class StageWorldTowerShareTest : public StageWorldTowersTest {
protected:
    StageWorldStage::Layout StageLayout() override {
        auto layout = StageWorldTowersTest::StageLayout();
        layout.towerMaxProgress = 120.0f;
        return layout;
    }
};

// An auto-unlocker ended at its device's own unlocked event (a tutorial's unlock step does so) ends
// cleanly: the unlock task's pass no longer writes to the record the end erased.
TEST_F(StageWorldTowersTest, AnAutoUnlockerEndedAtItsDevicesUnlockEndsCleanly) {
    auto* tower = HostTowers()[0];
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    auto unlockerTemplate = Platform::Core::GameObject::CreateTemplate("TestAutoUnlocker");
    auto* templateUnlocker = unlockerTemplate->AddComponent<Battle::AutoUnlocker>();
    auto* unlocker = environment->StartAutoUnlocker(survivors[0]->CharacterBehaviour(), TerminalOf(tower), templateUnlocker, 100.0f);
    ASSERT_NE(unlocker, nullptr);
    Platform::Core::Ref<Battle::AutoUnlocker> held(unlocker);
    int ended = 0;
    auto watch = tower->OnUnlocked().Subscribe([&](auto) {
        if (auto* live = held.get()) environment->EndAutoUnlocker(live);
        ++ended;
    });
    ASSERT_TRUE(RunUntil([&] { return tower->Unlocked(); }, 3000)) << "progress " << tower->Progress();
    RunFrames(30);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(tasks->UnlockTask().IsUnlocking(unlocker));
    watch->Dispose();
}

// The last 30 of a tower's 120 units, done by one survivor, add 25 to its player's unlock amount
// and one to its unlock count.
TEST_F(StageWorldTowerShareTest, TheLastThirtyOfOneHundredTwentyAddTwentyFiveToTheUnlockAmount) {
    auto* survivor = survivors[0];
    const MatchPeer* steering = nullptr;
    for (const auto& peer : peers)
        if (peer.Ref() == survivor->Object()->InputAuthority()) steering = &peer;
    ASSERT_NE(steering, nullptr);
    auto& recorder = *server->PlayerScoreMap().at(peers[0].PlayerOf(*steering)->PlayerId.Get().ToString());
    const float amountBefore = recorder.UnlockAmount.Value();
    const auto countBefore = recorder.UnlockCount.Value();

    auto* tower = HostTowers()[0];
    tower->ReplicateProgression(90.0f);
    StartUnlocking(survivor, tower);
    ASSERT_TRUE(RunUntil([&] { return tower->Unlocked(); }, 6000)) << "progress " << tower->Progress();
    RunFrames(30);
    // Thousands of small float steps on the tower and on the share round a little apart.
    EXPECT_NEAR(recorder.UnlockAmount.Value() - amountBefore, 25.0f, 0.01f);
    EXPECT_EQ(recorder.UnlockCount.Value() - countBefore, 1);
}

}  // namespace
}  // namespace Orvik::Testing
