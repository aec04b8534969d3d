// What a session costs: 5 peers (a host and 4 clients) in one process on the in-process network,
// 50 objects whose 10 networked properties all change every tick at 60 ticks a second. Reports
// the bytes each client receives per second and the host's processor time per tick.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/InProcessNetwork.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/NetworkRunner.h"

namespace {

using namespace Platform::Realtime;

constexpr int kClients = 4;
constexpr int kObjects = 50;
constexpr const char* kAddress = "Bench/Realtime/Changing";

// Ten properties, each written with a new value every tick by the state authority: five counters
// and five positions along a line.
class ChangingBehaviour : public NetworkBehaviour {
public:
    Networked<std::int32_t> A{this, "A"}, B{this, "B"}, C{this, "C"}, D{this, "D"}, E{this, "E"};
    Networked<float> F{this, "F"}, G{this, "G"}, H{this, "H"}, I{this, "I"}, J{this, "J"};

    void FixedUpdateNetwork() override {
        // Copies without authority return here, so their values change only through what they
        // receive.
        if (!HasStateAuthority()) return;
        ++step_;
        for (auto* p : {&A, &B, &C, &D, &E}) p->Set(p->Get() + 1);
        float t = static_cast<float>(step_) * 0.05f;
        // The sum grows before each write, so the five values differ: at step 1, t starts at 0.05
        // and F to J become 0.55, 1.05, 1.55, 2.05 and 2.55. At step 2 they begin at 0.6.
        for (auto* p : {&F, &G, &H, &I, &J}) p->Set(t += 0.5f);
    }

private:
    int step_ = 0;
};

// Holds the peers in the order they were started: runners[0] is the host and the rest are clients,
// which the counters below rely on.
struct Session {
    std::unique_ptr<Platform::Core::Engine> engine;
    std::shared_ptr<InProcessNetwork> network = InProcessNetwork::Create();
    std::vector<NetworkRunner*> runners;

    Session() {
        Platform::Core::EngineOptions options;
        options.clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
        options.dataDir = "/tmp";
        engine = std::make_unique<Platform::Core::Engine>(options);
        // The check returns the user name whatever the token is, which is why Start can pass
        // "any".
        network->SetTokenCheck([](const std::string& user, const std::string&, const std::string&) {
            return std::optional<std::string>(user);
        });
        // The factory builds a new template on each call and gives its NetworkObject the same
        // address it is registered under.
        Platform::Assets::TemplateRegistry::Register(kAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("Changing");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(kAddress);
            root->AddComponent<ChangingBehaviour>();
            return root;
        });
        Start(GameMode::Host, "host");
        // The host must be running before the clients are started to join its session.
        Run([&] { return runners[0]->IsRunning(); });
        for (int i = 0; i < kClients; ++i) Start(GameMode::Client, "client" + std::to_string(i));
        // The host counts as a player too, so the expected number is 4 + 1 = 5.
        Run([&] { return runners[0]->ActivePlayers().size() == kClients + 1; });
        auto original = Platform::Assets::TemplateRegistry::Find(kAddress)();
        for (int i = 0; i < kObjects; ++i) runners[0]->Spawn(original->GetComponent<NetworkObject>(), {}, {});
        // Set-up ends when each of the five runners, the host included, holds 50 behaviours, so
        // spawning is over before the measurement starts.
        Run([&] {
            for (auto* runner : runners)
                if (runner->GetBehaviours<ChangingBehaviour>().size() != kObjects) return false;
            return true;
        });
    }
    ~Session() {
        // Reset by hand because engine is the first member and would otherwise be destroyed last,
        // after the network and after the template is unregistered.
        engine.reset();
        Platform::Assets::TemplateRegistry::Unregister(kAddress);
    }
    void Start(GameMode mode, const std::string& user) {
        auto* go = Platform::Core::GameObject::Create(user);
        auto* runner = go->AddComponent<NetworkRunner>();
        runner->SetServices(network->Services());
        StartGameArgs args;
        args.GameMode = mode;
        args.SessionName = "bench";
        args.AuthValues.AddAuthParameter("username", user);
        args.AuthValues.AddAuthParameter("token", "any");
        // The start is not waited for here; it completes during later frames, so the constructor
        // calls Run after starting peers.
        runner->StartGame(args).Forget();
        runners.push_back(runner);
    }
    void Run(const std::function<bool()>& done) {
        // The cap of 6000 frames, 100 seconds on the manual clock, ends the loop even if the
        // condition never holds.
        for (int i = 0; i < 6000 && !done(); ++i) engine->RunFrame();
    }
    std::uint64_t ClientBytes() const {
        std::uint64_t bytes = 0;
        for (std::size_t i = 1; i < runners.size(); ++i) bytes += runners[i]->Stats().transport.bytesReceived;
        return bytes;
    }
};

void BM_FiftyObjectsTenChangingPropertiesFivePeers(benchmark::State& state) {
    Session session;
    // Both baselines are read after set-up, so joining and spawning are subtracted from the
    // results.
    auto bytesBefore = session.ClientBytes();
    auto hostBefore = session.runners[0]->Stats();
    int seconds = 0;
    for (auto _ : state) {
        // Sixty frames of 1/60 second make one simulated second, so the per-second figures do not
        // depend on how fast the frames really run.
        for (int frame = 0; frame < 60; ++frame) session.engine->RunFrame();
        ++seconds;
    }
    auto hostAfter = session.runners[0]->Stats();
    double ticks = static_cast<double>(hostAfter.ticks - hostBefore.ticks);
    // 2,400,000 more bytes over 10 seconds are 2,400,000 / 4 / 10 = 60,000 per client. The lower
    // bound of 1 avoids dividing by zero when no iteration ran.
    state.counters["bytes_per_s_per_client"] =
        static_cast<double>(session.ClientBytes() - bytesBefore) / kClients / std::max(seconds, 1);
    // 0.03 seconds spent over 600 ticks is reported as 50 microseconds.
    state.counters["host_cpu_us_per_tick"] = (hostAfter.tickSeconds - hostBefore.tickSeconds) * 1e6 / std::max(ticks, 1.0);
    state.counters["host_bytes_sent_per_s"] =
        static_cast<double>(hostAfter.transport.bytesSent - hostBefore.transport.bytesSent) / std::max(seconds, 1);
}
BENCHMARK(BM_FiftyObjectsTenChangingPropertiesFivePeers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
