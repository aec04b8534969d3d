// What the network characters of a match cost: a host and 4 clients in one process on the
// in-process network, a character for each of the 5 players, each moving every tick on the peer
// that steers it, and 20 mobs the host moves every tick at a logic level of detail of 1. Reports
// the host's processor time per network tick and the bytes each client receives per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/INetworkRunnerCallbacks.h"
#include "bench/realtime/InputOnlyCallbacks.h"
#include "platform/realtime/InProcessNetwork.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"

namespace {

using namespace Platform::Realtime;
using Orvik::Battle::NetworkCharacter;

constexpr int kClients = 4;
constexpr int kMobs = 20;
constexpr const char* kAddress = "Bench/NetCharacters/Character";

class BenchBody : public Orvik::Battle::SurvivorCharacterBody {
public:
    // Declaring the copy constructor below removes the implicit default one, and the template adds
    // this component without arguments.
    BenchBody() = default;
    BenchBody(const BenchBody& other) : SurvivorCharacterBody(other) {}
};

// Hands the runner's input poll to the character this peer steers, as the session does in a match.
class BenchInput : public Platform::Core::Behaviour, public Bench::InputOnlyCallbacks {
public:
    // Null until the session has spawned and found the characters; polls before that leave the
    // input as it came.
    NetworkCharacter* steered = nullptr;

    void OnInput(NetworkRunner&, NetworkInput& input) override {
        if (steered) steered->OnInput(input);
    }
};

// All five peers live in one engine, so one RunFrame advances the host and the clients together.
// The runners, inputs and players share an index: 0 is the host and 1 to 4 are the clients. Start
// fills the first two lists, and players follows once every character has arrived.
struct Session {
    std::unique_ptr<Platform::Core::Engine> engine;
    std::shared_ptr<InProcessNetwork> network = InProcessNetwork::Create();
    std::vector<NetworkRunner*> runners;
    std::vector<BenchInput*> inputs;
    std::vector<NetworkCharacter*> players;  // each on the peer that steers it
    std::vector<NetworkCharacter*> mobs;     // the host's copies
    int step = 0;

    Session() {
        Platform::Core::EngineOptions options;
        options.clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
        options.dataDir = "/tmp";
        engine = std::make_unique<Platform::Core::Engine>(options);
        // Hands back the user name as given and looks at neither of the other arguments, so the
        // token in Start can be any text.
        network->SetTokenCheck([](const std::string& user, const std::string&, const std::string&) {
            return std::optional<std::string>(user);
        });
        // The network object carries the same address this factory is registered under, so the two
        // must change together.
        Platform::Assets::TemplateRegistry::Register(kAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("Character");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(kAddress);
            root->AddComponent<Orvik::Battle::CharacterBehaviour>();
            root->AddComponent<Orvik::Battle::CharacterInGameVoiceController>();
            root->AddComponent<NetworkCharacter>();
            Platform::Core::GameObject::Create("Body", root->transform())->AddComponent<BenchBody>();
            return root;
        });
        // The host has to be running before the clients are started, and all five players must be
        // active before the spawns below ask each runner for its LocalPlayer.
        Start(GameMode::Host, "host");
        Run([&] { return runners[0]->IsRunning(); });
        for (int i = 0; i < kClients; ++i) Start(GameMode::Client, "client" + std::to_string(i));
        Run([&] { return runners[0]->ActivePlayers().size() == kClients + 1; });

        // Find returns the factory and the second pair of parentheses calls it; this one object
        // then serves as the original for all 25 spawns.
        auto original = Platform::Assets::TemplateRegistry::Find(kAddress)();
        auto* host = runners[0];
        std::vector<NetworkId> playerIds;
        for (std::size_t i = 0; i < runners.size(); ++i) {
            // Where the walk below starts, so the first reports are within reach.
            Platform::Math::Vector3 start{std::cos(static_cast<float>(i)) * 5.0f, 0.0f, 0.0f};
            auto* object = host->Spawn(original->GetComponent<NetworkObject>(), start, {}, runners[i]->LocalPlayer());
            // The host's object is only one of five copies of this character. Its id is kept so
            // that the steering peer can look up its own copy later.
            playerIds.push_back(object->Id());
        }
        // Mobs are spawned without a player. The bot flag and the level of detail are set on the
        // host's copies only, which are also the ones Frame moves.
        for (int i = 0; i < kMobs; ++i) {
            auto* object = host->Spawn(original->GetComponent<NetworkObject>(), {static_cast<float>(i), 0.0f, 10.0f}, {});
            auto* mob = object->GetComponent<NetworkCharacter>();
            mob->IsBot = true;
            mob->CharacterBehaviour()->LogicLod = 1;
            mobs.push_back(mob);
        }
        // Waits until each of the five runners holds 4 + 1 + 20 = 25 characters, since the lookup
        // by id below dereferences what it finds at once.
        Run([&] {
            for (auto* runner : runners)
                if (runner->GetBehaviours<NetworkCharacter>().size() != kClients + 1 + kMobs) return false;
            return true;
        });
        // Covers all 125 copies in the process, on the peers that merely watch a character as well
        // as on the one that moves it.
        for (auto* runner : runners)
            for (auto* character : runner->GetBehaviours<NetworkCharacter>()) character->CharacterBehaviour()->SetInitialized(true);
        for (std::size_t i = 0; i < runners.size(); ++i) {
            auto* character = runners[i]->FindObject(playerIds[i])->GetComponent<NetworkCharacter>();
            players.push_back(character);
            inputs[i]->steered = character;
        }
        // Two seconds of walking at 60 frames a second, so the bytes and time spent on joining and
        // spawning fall before the first reading.
        for (int i = 0; i < 120; ++i) Frame();
    }
    ~Session() {
        // The engine goes first, while the template is still registered and the network still
        // held. The raw pointers in the lists must not be used after this.
        engine.reset();
        Platform::Assets::TemplateRegistry::Unregister(kAddress);
    }
    void Start(GameMode mode, const std::string& user) {
        auto* go = Platform::Core::GameObject::Create(user);
        auto* runner = go->AddComponent<NetworkRunner>();
        auto* input = go->AddComponent<BenchInput>();
        runner->SetServices(network->Services());
        runner->SetProvideInput(true);
        StartGameArgs args;
        args.GameMode = mode;
        args.SessionName = "bench-netcharacters";
        args.AuthValues.AddAuthParameter("username", user);
        args.AuthValues.AddAuthParameter("token", "any");
        // The task is not awaited: Start returns before the session is up, and the caller pumps
        // frames with Run until it is. The four clients therefore connect during the same frames.
        runner->StartGame(args).Forget();
        runners.push_back(runner);
        inputs.push_back(input);
    }
    void Run(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs none. The
        // wait ends after 6000 frames, 100 s of game time, at the latest.
        for (int i = 0; i < 6000 && !done(); ++i) engine->RunFrame();
    }
    // Everyone walks a circle: the players on their own peers, the mobs on the host.
    void Frame() {
        // Positions are written before RunFrame so that this same frame works with them.
        ++step;
        float t = static_cast<float>(step) / 60.0f;
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i]->transform()->SetPosition({std::cos(t + static_cast<float>(i)) * 5.0f, 0.0f, std::sin(t) * 5.0f});
        for (std::size_t i = 0; i < mobs.size(); ++i)
            mobs[i]->transform()->SetPosition({static_cast<float>(i) + std::cos(t), 0.0f, 10.0f + std::sin(t)});
        engine->RunFrame();
    }
    std::uint64_t ClientBytes() const {
        std::uint64_t bytes = 0;
        // Starts at 1 to leave the host out. The counters run from the start of the session, so a
        // rate needs the difference of two readings.
        for (std::size_t i = 1; i < runners.size(); ++i) bytes += runners[i]->Stats().transport.bytesReceived;
        return bytes;
    }
};

void BM_FivePlayersTwentyMobsFivePeers(benchmark::State& state) {
    Session session;
    auto bytesBefore = session.ClientBytes();
    auto hostBefore = session.runners[0]->Stats();
    int seconds = 0;
    for (auto _ : state) {
        // One iteration is 60 frames, a second of game time, so the reported milliseconds are the
        // cost of a game second for all five peers together.
        for (int frame = 0; frame < 60; ++frame) session.Frame();
        ++seconds;
    }
    auto hostAfter = session.runners[0]->Stats();
    double ticks = static_cast<double>(hostAfter.ticks - hostBefore.ticks);
    // With 10 iterations and 400,000 more bytes over the four clients this gives 400,000 / 4 / 10
    // = 10,000 bytes per second each.
    state.counters["bytes_per_s_per_client"] =
        static_cast<double>(session.ClientBytes() - bytesBefore) / kClients / std::max(seconds, 1);
    // Only time the host's runner counts as ticks enters here, unlike the iteration time: 0.06 s
    // over 600 ticks gives 100 microseconds.
    state.counters["host_cpu_us_per_tick"] = (hostAfter.tickSeconds - hostBefore.tickSeconds) * 1e6 / std::max(ticks, 1.0);
}
BENCHMARK(BM_FivePlayersTwentyMobsFivePeers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
