/*
 * Runs a networked session whose peers each have an engine of their own, all in one process and
 * one thread. Add starts a peer on the shared in-process network, and Step gives one frame to the
 * engine of each peer whose stepping flag is set, in the order they were added. Clearing that flag
 * is how a test makes a peer fall silent while the others' time goes on. Work on a peer's objects
 * outside Step is wrapped in an EngineScope for that peer's engine where it spawns or makes a
 * call.
 */
#include <gtest/gtest.h>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;
using Platform::Core::Engine;
using Platform::Core::EngineScope;

// Each peer in an engine of its own, the engines stepped in turn on manual clocks, their runners
// joined by one in-process network.
class MultiEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        network = InProcessNetwork::Create();
        RealtimeFixture::AcceptTestTokens(*network);
        ProbeBehaviour::RegisterTemplates();
        // Add hands out references into this vector, and the tests keep them across later Adds.
        // Three peers fit in the reserved four; a fifth would reallocate and leave those
        // references dangling.
        peers.reserve(4);
    }
    void TearDown() override {
        // Newest first, as engines were made.
        while (!peers.empty()) peers.pop_back();
        Platform::Assets::TemplateRegistry::Unregister(ProbeBehaviour::Address);
        Platform::Assets::TemplateRegistry::Unregister(ProbeBehaviour::DerivedAddress);
        Platform::Assets::TemplateRegistry::Unregister(TrackedTransform::Address);
    }

    EnginePeer& Add(GameMode mode, const std::string& user) {
        auto& peer = peers.emplace_back();
        peer.Start(*network, mode, "room-1", user, 1.0 / 60.0, dataDir.path());
        return peer;
    }
    void Step() {
        for (auto& peer : peers)
            if (peer.stepping) peer.engine->RunFrame();
    }
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame. At 1/60 s a frame, the default 600 frames are ten seconds of manual
    // clock time.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Null while the object has not arrived as well as when it has no probe, so a test can poll
    // it.
    ProbeBehaviour* Probe(EnginePeer& peer, NetworkId id) {
        auto* object = peer.runner->FindObject(id);
        return object ? object->GetComponent<ProbeBehaviour>() : nullptr;
    }

    TempDir dataDir;
    std::shared_ptr<InProcessNetwork> network;
    std::vector<EnginePeer> peers;
};

TEST_F(MultiEngineTest, PeersInEnginesOfTheirOwnPlayOneSession) {
    auto& host = Add(GameMode::Host, "host");
    ASSERT_TRUE(StepUntil([&] { return host.start.IsCompleted(); }));
    Add(GameMode::Client, "a");
    Add(GameMode::Client, "b");
    ASSERT_TRUE(StepUntil([&] {
        return peers[1].start.IsCompleted() && peers[2].start.IsCompleted() && peers[0].runner->ActivePlayers().size() == 3;
    }));
    ProbeBehaviour* hostProbe = nullptr;
    {
        // Several engines are alive here, so the template is built and spawned with the host's in
        // scope.
        EngineScope scope(*peers[0].engine);
        auto original = Platform::Assets::TemplateRegistry::Find(ProbeBehaviour::Address)();
        hostProbe = peers[0].runner->Spawn(original->GetComponent<NetworkObject>(), {}, {})->GetComponent<ProbeBehaviour>();
        hostProbe->Count = 4;
    }
    auto id = hostProbe->Object()->Id();
    // The null checks come before the read of Count, which needs an existing copy.
    ASSERT_TRUE(StepUntil([&] {
        return Probe(peers[1], id) && Probe(peers[2], id) && Probe(peers[2], id)->Count.Get() == 4;
    }));
    // Each copy lives in its own peer's engine.
    EXPECT_EQ(Probe(peers[1], id)->gameObject()->scene(), peers[1].engine->DontDestroyOnLoadScene());
    {
        EngineScope scope(*peers[2].engine);
        Probe(peers[2], id)->RPC_C2S_Any(9);
    }
    ASSERT_TRUE(StepUntil([&] { return !hostProbe->calls.empty(); }));
    // The token check names a user "id-" plus the user name, so the call from "b" shows up as
    // "id-b".
    EXPECT_EQ(hostProbe->callInfos[0].SourceUserId, "id-b");
}

TEST_F(MultiEngineTest, APeerThatFallsSilentIsDisconnectedWithItsReason) {
    auto& host = Add(GameMode::Host, "host");
    ASSERT_TRUE(StepUntil([&] { return host.start.IsCompleted(); }));
    Add(GameMode::Client, "a");
    Add(GameMode::Client, "b");
    ASSERT_TRUE(StepUntil([&] {
        return peers[1].start.IsCompleted() && peers[2].start.IsCompleted() && peers[2].runner->ActivePlayers().size() == 3;
    }));
    auto silent = peers[1].runner->LocalPlayer();

    peers[1].stepping = false;
    // 540 frames are nine seconds of silence, after which nobody may have been dropped. The wait
    // that follows allows 180 more, so the host and the other client must both see the player
    // leave between nine and twelve seconds.
    for (int i = 0; i < 60 * 9; ++i) Step();
    EXPECT_TRUE(peers[0].callbacks->left.empty());
    ASSERT_TRUE(StepUntil([&] { return !peers[0].callbacks->left.empty() && !peers[2].callbacks->left.empty(); }, 60 * 3));
    EXPECT_EQ(peers[0].callbacks->left, std::vector<PlayerRef>{silent});
    EXPECT_EQ(peers[2].callbacks->left, std::vector<PlayerRef>{silent});

    // When it comes back it finds its connection closed.
    peers[1].stepping = true;
    ASSERT_TRUE(StepUntil([&] { return peers[1].callbacks->shutdown.has_value(); }));
    EXPECT_EQ(peers[1].callbacks->shutdown, ShutdownReason::Disconnected);

    // A host that falls silent: its clients time out.
    peers[0].stepping = false;
    // Only peers[2] is watched, with up to 720 frames or twelve seconds to notice the host's
    // silence.
    ASSERT_TRUE(StepUntil([&] { return peers[2].callbacks->shutdown.has_value(); }, 60 * 12));
    EXPECT_EQ(peers[2].callbacks->shutdown, ShutdownReason::ConnectionTimeout);
}

}  // namespace
}  // namespace Orvik::Testing
