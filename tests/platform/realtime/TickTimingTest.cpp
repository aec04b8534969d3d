#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/TickInputQueue.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;
using Platform::Core::Engine;
using Platform::Core::EngineScope;

// Stands for a character's logic: it takes every tick's input in FixedUpdateNetwork and reads it in
// the engine's fixed step, recording each input it read (the sender's tick number).
class TickTimingCounter : public NetworkBehaviour {
public:
    static constexpr const char* Address = "Tests/Realtime/TickTimingCounter";
    static void Register() {
        Platform::Assets::TemplateRegistry::Register(Address, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("Counter");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(Address);
            root->AddComponent<TickTimingCounter>();
            return root;
        });
    }

    TickInputQueue<std::int32_t> queue;
    std::vector<std::int32_t> read;
    int fixedSteps = 0;

    void FixedUpdateNetwork() override { queue.Capture(*this); }

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        queue.Drain([&](const TickInputQueue<std::int32_t>::Entry& entry) { read.push_back(entry.input); });
    }
};

// Every value once, none left out: consecutive tick numbers.
void TickTimingExpectEachOnce(const std::vector<std::int32_t>& read, const char* who) {
    SCOPED_TRACE(who);
    ASSERT_FALSE(read.empty());
    for (std::size_t i = 1; i < read.size(); ++i) {
        if (read[i] != read[i - 1] + 1) {
            ADD_FAILURE() << "after tick " << read[i - 1] << " came " << read[i];
            return;
        }
    }
}

class TickInputTest : public RealtimeFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        TickTimingCounter::Register();
    }
    void TearDown() override {
        RealtimeFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(TickTimingCounter::Address);
    }
};

// 60 ticks and 50 fixed steps a second, at any frame rate: every tick's input is read once by the
// fixed-step logic of the client that controls the object and of the host.
TEST_P(TickInputTest, EveryTicksInputIsReadOnceInTheFixedStep) {
    const int fps = GetParam();
    clock->SetFrameDelta(1.0 / fps);
    auto peers = StartSession("room-ticks", 1);
    auto* client = peers[1].runner;
    client->SetProvideInput(true);
    peers[1].callbacks->input = [client](NetworkInput& input) { input.Set(client->Tick()); };
    auto* hostCounter = SpawnProbe(peers[0], client->LocalPlayer(), TickTimingCounter::Address)->GetComponent<TickTimingCounter>();
    auto id = hostCounter->Object()->Id();
    auto clientCounter = [&] {
        auto* object = client->FindObject(id);
        return object ? object->GetComponent<TickTimingCounter>() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return clientCounter() && !hostCounter->read.empty(); }));

    auto hostTicks = peers[0].runner->Tick();
    auto clientTicks = client->Tick();
    auto fixedSteps = hostCounter->fixedSteps;
    RunFrames(fps * 5);
    // Time is kept whatever the frame rate: no tick is skipped, the fixed step stays 0.02 s.
    EXPECT_NEAR(peers[0].runner->Tick() - hostTicks, 300, 1);
    EXPECT_NEAR(client->Tick() - clientTicks, 300, 300 * 0.05);
    EXPECT_NEAR(hostCounter->fixedSteps - fixedSteps, 250, 1);

    TickTimingExpectEachOnce(clientCounter()->read, "the client");
    TickTimingExpectEachOnce(hostCounter->read, "the host");
    // The client read its own input up to this frame's tick (less what waits for the next fixed step).
    EXPECT_EQ(clientCounter()->read.back() + static_cast<std::int32_t>(clientCounter()->queue.Size()), client->Tick());
    EXPECT_GE(hostCounter->read.size(), 290u);
    EXPECT_EQ(hostCounter->queue.Dropped(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TickInputTest, ::testing::Values(60, 30, 10),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

TEST(TickInputQueueTest, KeepsTickOrderAndGivesWayOldestFirstWhenNothingDrainsIt) {
    TickInputQueue<int> queue(3);
    for (int tick = 1; tick <= 5; ++tick) queue.Push(tick, tick * 10);
    EXPECT_EQ(queue.Dropped(), 2u);
    std::vector<std::int32_t> ticks;
    std::vector<int> inputs;
    EXPECT_EQ(queue.Drain([&](const TickInputQueue<int>::Entry& e) {
        ticks.push_back(e.tick);
        inputs.push_back(e.input);
    }),
              3u);
    EXPECT_EQ(ticks, (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_EQ(inputs, (std::vector<int>{30, 40, 50}));
    EXPECT_TRUE(queue.Empty());
}

// A host and a client in engines of their own whose clocks disagree; what is in flight is timed by
// the shared real time.
struct TickPaceCase {
    const char* name;
    double clockRate;   // how fast the client's clock runs against real time
    int clientFrames;   // real frames (1/60 s) per client frame
};

class TickPaceTest : public ::testing::TestWithParam<TickPaceCase> {
protected:
    void SetUp() override {
        network = InProcessNetwork::Create();
        RealtimeFixture::AcceptTestTokens(*network);
        network->SetClock([this] { return realTime; });
        network->SetConditions(InProcessConditions{0.04, 0, 0, 0});
        TickTimingCounter::Register();
    }
    void TearDown() override {
        client.engine.reset();
        host.engine.reset();
        Platform::Assets::TemplateRegistry::Unregister(TickTimingCounter::Address);
    }

    void Start(EnginePeer& peer, GameMode mode, const std::string& user, double frameDelta) {
        peer.Start(*network, mode, "room-pace", user, frameDelta, dataDir.path());
    }
    // 1/60 s of real time: a host frame, and a client frame when one is due (each engine measures
    // its frames by its own clock).
    void Step() {
        realTime += 1.0 / 60.0;
        host.engine->RunFrame();
        if (client.engine && ++steps % GetParam().clientFrames == 0) client.engine->RunFrame();
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }

    TempDir dataDir;
    std::shared_ptr<InProcessNetwork> network;
    double realTime = 0;
    long steps = 0;
    EnginePeer host;
    EnginePeer client;
};

// A client whose clock runs 3 % fast or slow would send its input ever further ahead of the host's
// use or ever later; it paces its ticks so that one to two ticks of input wait on the host.
TEST_P(TickPaceTest, AClientWhoseClockIsOffHoldsOneToTwoTicksOfInputLead) {
    const double rate = GetParam().clockRate;
    Start(host, GameMode::Host, "host", 1.0 / 60);
    ASSERT_TRUE(StepUntil([&] { return host.start.IsCompleted(); }));
    Start(client, GameMode::Client, "a", rate * GetParam().clientFrames / 60);
    client.runner->SetProvideInput(true);
    auto* runner = client.runner;
    client.callbacks->input = [runner](NetworkInput& input) { input.Set(runner->Tick()); };
    ASSERT_TRUE(StepUntil([&] { return client.start.IsCompleted(); }));
    ASSERT_TRUE(client.start.GetResult().Ok);
    auto player = client.runner->LocalPlayer();
    TickTimingCounter* hostCounter = nullptr;
    {
        EngineScope scope(*host.engine);
        auto original = Platform::Assets::TemplateRegistry::Find(TickTimingCounter::Address)();
        hostCounter = host.runner->Spawn(original->GetComponent<NetworkObject>(), {}, {}, player)
                          ->GetComponent<TickTimingCounter>();
    }

    for (int i = 0; i < 600; ++i) Step();
    auto missing = host.callbacks->inputMissing.size();
    auto readBefore = hostCounter->read.size();
    int lowest = 100, highest = -100;
    double paces = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        paces += client.runner->TickPace();
        auto lead = host.runner->InputLead(player);
        ASSERT_TRUE(lead.has_value());
        lowest = std::min(lowest, *lead);
        highest = std::max(highest, *lead);
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LE(highest, 2);
    // The client heard the same, and runs its ticks against its clock's error.
    EXPECT_EQ(client.runner->InputLead(player), host.runner->InputLead(player));
    EXPECT_NEAR(paces / 120, 1.0 / rate, 0.01);
    // Meanwhile every host tick had the client's input, each one once.
    EXPECT_EQ(host.callbacks->inputMissing.size(), missing);
    EXPECT_NEAR(static_cast<double>(hostCounter->read.size() - readBefore), 120, 1);
    TickTimingExpectEachOnce(hostCounter->read, "the host");
}

INSTANTIATE_TEST_SUITE_P(Clocks, TickPaceTest,
                         ::testing::Values(TickPaceCase{"Fast", 1.03, 1}, TickPaceCase{"Slow", 0.97, 1},
                                           TickPaceCase{"FastAt10Fps", 1.03, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
