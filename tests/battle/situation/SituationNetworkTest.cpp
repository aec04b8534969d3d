/*
 * Runs a host and two clients in one session and checks what crosses between their copies of the
 * situation: the spawn reports, the start, the result and the replicated state. SetUp spawns one
 * object on the host and waits until all peers have found it under the same id and reported it.
 * The tests then act on the host's copy, run frames for delivery, and read the clients' copies and
 * the captured log. Peer 0 is the host, and 1 and 2 are the clients.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/NetworkObject.h"
#include "src/settings/AppSetting.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "tests/battle/situation/SituationFixture.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::GameState;
using Battle::NetworkInGameSituation;
using Platform::Realtime::PlayerRef;
using SharedModels::BattleResult;
using Orvik::AppSetting;

// A host and two clients, each with its copy of the situation object the host spawned; the
// network log is on and captured from the start.
class SituationNetworkTest : public RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        AppSetting::SetInstance(AppSetting::FromJson(R"({"networkLogLevel": "Verbose"})", "test"));
        // The template has to be registered before the lookup below can find it, and it stays
        // registered until the session has been torn down.
        NetworkInGameSituation::RegisterTemplate();
        peers = StartSession("room-1", 2);
        auto original = Platform::Assets::TemplateRegistry::Find(NetworkInGameSituation::TemplateAddress)();
        auto* object = peers[0].runner->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(),
                                              Platform::Math::Vector3::zero(), Platform::Math::Quaternion::identity());
        id = object->Id();
        // Subscribing needs the host's copy, so it waits for this loop; the second wait then lets
        // all three reports come in. A fatal failure in SetUp keeps the test body from running, so
        // the tests can use At without a null check.
        ASSERT_TRUE(RunUntil([&] {
            for (std::size_t i = 0; i < peers.size(); ++i)
                if (!At(static_cast<int>(i))) return false;
            return true;
        }));
        spawned = recorder.Record(At(0)->OnSpawned());
        ASSERT_TRUE(RunUntil([&] { return spawned->size() >= peers.size(); }));
    }
    void TearDown() override {
        recorder.Clear();
        peers.clear();
        RealtimeFixture::TearDown();
        NetworkInGameSituation::UnregisterTemplate();
        AppSetting::SetInstance(nullptr);
    }

    // Null until this peer has received its copy. SituationAt dereferences the result, so it may
    // be called only once SetUp's waits have passed.
    NetworkInGameSituation* At(int peer) const {
        auto* object = peers[peer].runner->FindObject(id);
        return object ? object->GetComponent<NetworkInGameSituation>() : nullptr;
    }
    Battle::InGameSituation* SituationAt(int peer) const { return At(peer)->InGameSituation(); }

    std::vector<Peer> peers;
    Platform::Realtime::NetworkId id{};
    // Constructed with the fixture, before SetUp runs, so it already holds the messages logged
    // during the spawn.
    Platform::Core::LogCapture logs;
    SituationRecorder recorder;
    std::shared_ptr<std::vector<PlayerRef>> spawned;
};

TEST_F(SituationNetworkTest, EveryPeerReportsItsCopyOnceAndOnlyForItself) {
    std::vector<PlayerRef> expected;
    for (auto& peer : peers) expected.push_back(peer.runner->LocalPlayer());
    // A copy is sorted, since the reports may arrive in any order and the recorded list is needed
    // again below.
    auto seen = *spawned;
    std::sort(seen.begin(), seen.end(), [](PlayerRef a, PlayerRef b) { return a.PlayerId() < b.PlayerId(); });
    std::sort(expected.begin(), expected.end(), [](PlayerRef a, PlayerRef b) { return a.PlayerId() < b.PlayerId(); });
    EXPECT_EQ(seen, expected);
    for (int peer = 0; peer < 3; ++peer) EXPECT_NE(SituationAt(peer), nullptr) << "peer " << peer;
    EXPECT_NE(SituationAt(1), SituationAt(0)) << "each copy has its own situation";
    for (auto player : expected) EXPECT_EQ(logs.Count("RPC_C2S_NotifySpawned " + player.ToString()), 1) << player.ToString();

    // Client 1 reports again, on behalf of client 2 and of a player whose copy does not exist yet.
    logs.Clear();
    At(1)->RPC_C2S_NotifySpawned(peers[1].runner->LocalPlayer());
    At(1)->RPC_C2S_NotifySpawned(peers[2].runner->LocalPlayer());
    At(1)->RPC_C2S_NotifySpawned(PlayerRef::FromIndex(7));
    RunFrames(10);
    EXPECT_EQ(spawned->size(), 3u);
    // Three calls went out, but two are logged as ignored, and none adds an entry to the recorded
    // three or a line for an accepted report.
    EXPECT_EQ(logs.Count("was ignored"), 2);
    EXPECT_FALSE(logs.Contains("RPC_C2S_NotifySpawned [Player:"));
}

TEST_F(SituationNetworkTest, TheHostsStartAndSetReachTheClientsWhoseStateStaysInBattle) {
    auto clientResults = recorder.Record(SituationAt(1)->OnGameSet());
    auto* host = SituationAt(0);
    host->GameStart();
    ASSERT_TRUE(RunUntil([&] { return SituationAt(1)->CurrentState() == GameState::InBattle &&
                                      SituationAt(2)->CurrentState() == GameState::InBattle; }));
    // The client's own state and the replicated property are separate values, so the arrival of
    // one does not show that the other is there. Both must be in before the clock check means
    // anything.
    ASSERT_TRUE(RunUntil([&] { return At(1)->GameState.Get() == GameState::InBattle; }));
    // The client's own clock runs on after the host's InBattle arrived.
    RunFrames(2 * 60 + 5);
    // A lower bound, because the client's clock may already have counted during the waits above.
    EXPECT_GE(SituationAt(1)->TimeElapsed(), 2);

    // Start and set act on the clients only.
    EXPECT_EQ(logs.Count("RPC_S2C_GameStart"), 2);
    // A result no one knows is refused.
    At(0)->RPC_S2C_GameSet(99);
    RunFrames(10);
    EXPECT_TRUE(clientResults->empty());
    EXPECT_TRUE(logs.Contains(Platform::Core::LogType::Warning, "unknown result"));
    logs.Clear();

    // The last survivor goes down on the host: the host decides, then announces.
    auto* survivor = SituationCharacter(Battle::InGameCharacterRole::Survivor, "Survivor");
    // With a single survivor registered, its fall leaves nobody in play and nobody escaped. The
    // decision is made within SetState, as the state is checked without running a frame.
    host->RegisterSurvivor(survivor);
    survivor->SetState(Battle::CharacterStateType::Dying);
    ASSERT_EQ(host->CurrentState(), GameState::GameSet);
    // Reaching GameSet decides the result; this call is what sends it to the clients.
    host->GameSet(host->BattleResult());
    ASSERT_TRUE(RunUntil([&] { return !clientResults->empty() && At(2)->GameState.Get() == GameState::GameSet; }));
    EXPECT_EQ(*clientResults, (std::vector<BattleResult>{BattleResult::KillerPerfectWin}));
    EXPECT_EQ(SituationAt(1)->CurrentState(), GameState::InBattle);
    EXPECT_EQ(*recorder.Record(host->OnGameSet()), (std::vector<BattleResult>{BattleResult::KillerPerfectWin}));
    ASSERT_TRUE(RunUntil([&] { return logs.Count("RPC_S2C_GameSet") >= 2; }));

    // The host's GameSet stopped the clients' clocks.
    RunFrames(5);
    // Read after the stop has arrived. A clock still running would gain two seconds in the next
    // 125 frames, which also give a stray third set message time to show up in the count below.
    const int stoppedAt = SituationAt(2)->TimeElapsed();
    RunFrames(2 * 60 + 5);
    EXPECT_EQ(SituationAt(2)->TimeElapsed(), stoppedAt);
    EXPECT_EQ(logs.Count("RPC_S2C_GameSet"), 2) << "the host's own set message does nothing there";
}

}  // namespace
}  // namespace Orvik::Testing
