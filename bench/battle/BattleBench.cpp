// What a frame of a battle costs: the started game of the match tests (the host is the killer's
// player, four survivor clients, all in this one process and engine on the in-process network) with
// 20 wandering mobs the host spawns, the five players walking on their own peers. Reports, per
// frame, each peer's runner ticks (processor time: the host's and each client's median and p99),
// the whole process's frame (median and p99, host and four clients with everything their objects
// run), the real-time factor (simulated seconds per second of wall time) and the allocations the
// frame made on the main thread (mean and median). The peers share one engine, so a client's
// behaviours outside its runner's ticks count in the process frame only.
// The battle runs on what the shipped client registers for one (its bodies, weapons, skills, brains
// and voices); a warning or error naming a shipped address fails the run.
#include <benchmark/benchmark.h>

#include "bench/battle/PeerEnginesBattle.h"
#include "bench/common/BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Territory.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/StageNavigation.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/data/CharacterWithSkin.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Physics.h"
#include "tests/match/GameServerFixture.h"

// Allocations on this thread (the engines' frames run on the main one; the services have theirs).
namespace {
thread_local long long threadAllocations = 0;
}
void* operator new(std::size_t size) {
    ++threadAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// The standard library's temporary buffers (stable sorts) take the nothrow form and give it back
// through the plain delete: every form must come from the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++threadAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) {
    ++threadAllocations;
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using Orvik::Battle::CharacterBehaviour;
using Platform::Math::Vector3;

constexpr int kMobs = 20;
constexpr const char* kWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";
// The shipped survivors the host-alone run spawns as bots, two of each.
constexpr const char* kBotSurvivors[] = {"42a9a3af-c89a-40f4-80d2-b0a2a432fb37", "db251068-9e02-4535-9811-04cf75d3f98b"};

// The match tests' stage, started and filled, driven frame by frame from outside a test. With a
// shipped stage scene, the host plays on it with every object its builders make (towers, terminals,
// boxes, the exit, hazards, rocks, territories and their mobs), and its territories' mobs count
// toward the twenty.
class BattleBenchStage : public Orvik::Testing::GameServerFixture {
public:
    // `hostAlone`: no clients; the host's killer and four survivor bots the host spawns, all thinking
    // on the host.
    BattleBenchStage(const char* shippedScene, bool hostAlone) : shippedScene_(shippedScene), hostAlone_(hostAlone) {}
    void TestBody() override {}

    void SetUp() override {
        if (!hostAlone_) {
            GameServerFixture::SetUp();
            return;
        }
        NetworkFixture::SetUp();
        AddShippedBodyAssets();
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                         Platform::Core::LayerMask::Character, true);
        peers = StartRoom("room-bench-host-alone", 0, 1, 0);
        server = Server(peers);
        server->ForceSetAllPLayersReady();
        BuildStage();
        peers[0].Session()->SetStage(Orvik::Testing::GameServerShippedStage, 0);
        RunFrames(3);
    }

    void BeforeBoot() override {
        GameServerFixture::BeforeBoot();
        AddShippedBattleContent();
    }

    void BuildStage() override {
        Platform::Math::Random::InitState(67);
        if (!shippedScene_) {
            GameServerFixture::BuildStage();
            return;
        }
        auto op = Platform::Scenes::SceneManager::LoadSceneAsync(shippedScene_, {Platform::Scenes::LoadSceneMode::Additive});
        Await(op->GetTask(), 600);
        RunFrames(2);
        Await(peers[0].network->SceneLoader()->RegisterPlacedObject(), 600);
        RunUntil(
            [] {
                for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
                    if (auto* navigation = go->GetComponent<Orvik::Network::StageNavigation>()) return !navigation->Results().empty();
                return false;
            },
            600);
    }

    bool Start() {
        sink_ = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            if (entry.type != Platform::Core::LogType::Log && entry.message.find("Assets/Orvik/") != std::string::npos)
                missing_.push_back(entry.message);
        });
        SetUp();
        StartGame();
        if (!gameServer) return false;
        // The mobs carry their weapons: the players outlast them, so the battle stays steady (from
        // the start: a survivor downed while the mobs come would end its peer's battle).
        Outlast(gameServer->MainCharacters());
        std::shared_ptr<const Orvik::MasterData::MobMasterData> wanderer;
        {
            Orvik::MasterData::MobMasterDataRepository repository;
            wanderer = Await(repository.Get(kWanderer));
        }
        if (!wanderer) return false;
        int spawned = 0;
        int territoryMobs = 0;
        if (auto* environment = Orvik::Battle::GameEnvironment::Instance(); environment && shippedScene_)
            for (auto* territory : environment->Territories()) territoryMobs += territory->spawnCount;
        const int extra = std::max(0, kMobs - territoryMobs);
        for (int i = 0; i < extra; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(std::max(extra, 1));
            gameServer->SpawnMob(wanderer, {30.0f * std::cos(angle), 0.0f, 30.0f * std::sin(angle)},
                                 [&](CharacterBehaviour* mob) { spawned += mob ? 1 : 0; });
        }
        if (!RunUntil([&] { return spawned == extra; }, 3000)) return false;
        if (hostAlone_ && !SpawnBots()) return false;
        Outlast(bots_);
        // The territories' own, the last after its initial wait.
        if (shippedScene_ && !RunUntil([&] { return LiveMobs() >= kMobs; }, 3000)) return false;
        for (std::size_t i = 0; i < peers.size() && !hostAlone_; ++i)
            for (auto* character : gameServer->MainCharacters())
                if (character && peers[0].PlayerOf(peers[i]) &&
                    peers[0].PlayerOf(peers[i])->AttachedObject.Get() == character->Object())
                    walkers.push_back({i, character->Object()->Id()});
        // A second for the walkers and mobs to settle (a smoke run only starts them).
        RunFrames(static_cast<int>(Orvik::Bench::BenchCount(60)));
        return true;
    }
    void Stop() {
        TearDown();
        Platform::Core::Debug::RemoveSink(sink_);
    }
    // Warnings and errors that named a shipped address: content the battle wanted and did not get.
    const std::vector<std::string>& Missing() const { return missing_; }

    // One frame: every player walks a circle on the peer that steers it.
    void Frame() {
        const float angle = 0.02f * static_cast<float>(step++);
        for (const auto& walker : walkers) {
            // A peer that left (its network gone) steers nothing.
            auto* runner = Runner(walker.peer);
            auto* object = runner ? runner->FindObject(walker.id) : nullptr;
            auto* character = object ? object->GetComponent<Orvik::Battle::CharacterBehaviour>() : nullptr;
            if (!character) continue;
            const auto at = character->transform()->position();
            character->Teleport(at + Vector3{0.05f * std::cos(angle), 0.0f, 0.05f * std::sin(angle)});
        }
        RunFrames(1);
    }
    Platform::Realtime::NetworkRunner* Host() const { return Runner(0); }
    Platform::Realtime::NetworkRunner* Runner(std::size_t peer) const {
        return peer < peers.size() && peers[peer].network ? peers[peer].network->Runner() : nullptr;
    }
    std::size_t PeerCount() const { return peers.size(); }

private:
    static void Outlast(const std::vector<Orvik::Battle::NetworkCharacter*>& characters) {
        for (auto* character : characters)
            if (auto* behaviour = character ? character->CharacterBehaviour() : nullptr) {
                behaviour->SetMaxHp(1 << 20);
                behaviour->SetActualHp(1 << 20);
            }
    }
    // Four survivors at the survivor points, and the host's own killer, made bots.
    bool SpawnBots() {
        // The stage's survivor points (the code-built stage keeps its own list).
        std::vector<Vector3> places = survivorPoints;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (auto* group = go->GetComponent<Orvik::Battle::SpawnPointGroup>();
                group && group->targetRole == Orvik::Battle::InGameCharacterRole::Survivor)
                for (const auto& point : group->spawnPoints)
                    if (point) places.push_back(point->position());
        if (places.empty()) return false;
        for (int i = 0; i < 4; ++i) {
            auto* point = Platform::Core::GameObject::Create("BenchBotPoint" + std::to_string(i));
            point->transform()->SetPosition(places[static_cast<std::size_t>(i) % places.size()] +
                                            Vector3{0.0f, 0.0f, 1.5f * static_cast<float>(i / static_cast<int>(places.size()))});
            const Orvik::CharacterWithSkin survivor{Orvik::CharacterId{std::string_view(kBotSurvivors[i % 2])}, Orvik::CharacterSkinId{}};
            auto* bot = Await(gameServer->SpawnBotCharacter(survivor, {}, *point->transform()), 3000);
            if (!bot) return false;
            bots_.push_back(bot);
        }
        for (auto* character : gameServer->MainCharacters()) {
            character->SetBot(true);
            Host()->SetInputAuthority(*character->Object(), Platform::Realtime::PlayerRef::None());
        }
        return true;
    }
    int LiveMobs() const {
        int count = 0;
        for (auto* character : server->Characters())
            if (character && character->CharacterBehaviour() && character->CharacterBehaviour()->IsMob()) ++count;
        return count;
    }
    const char* shippedScene_ = nullptr;
    bool hostAlone_ = false;
    std::vector<Orvik::Battle::NetworkCharacter*> bots_;
    int sink_ = 0;
    std::vector<std::string> missing_;
    struct Walker {
        std::size_t peer;
        Platform::Realtime::NetworkId id;
    };
    std::vector<Walker> walkers;
    int step = 0;
};

// The value at `fraction` of the sorted values (0.5 the median, 0.99 the p99).
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

void RunBattleBench(benchmark::State& state, const char* shippedScene, bool hostAlone = false) {
    BattleBenchStage stage(shippedScene, hostAlone);
    if (!stage.Start()) {
        stage.Stop();
        const std::string why = stage.Missing().empty() ? "the battle did not start"
                                                        : "the battle did not start; first missing: " + stage.Missing().front();
        state.SkipWithError(why.c_str());
        return;
    }
    const std::size_t peers = stage.PeerCount();
    std::vector<std::vector<double>> ticks(peers);
    std::vector<double> wholeFrames;
    std::vector<double> allocations;
    std::vector<double> before(peers);
    for (auto _ : state) {
        if (!stage.Host()) {
            state.SkipWithError("the battle ended");
            break;
        }
        for (std::size_t i = 0; i < peers; ++i) before[i] = stage.Runner(i) ? stage.Runner(i)->Stats().tickSeconds : 0;
        const long long allocated = threadAllocations;
        const auto started = std::chrono::steady_clock::now();
        stage.Frame();
        wholeFrames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        allocations.push_back(static_cast<double>(threadAllocations - allocated));
        if (!stage.Host()) {
            state.SkipWithError("the battle ended");
            break;
        }
        bool everyPeer = true;
        for (std::size_t i = 0; i < peers; ++i)
            if (stage.Runner(i))
                ticks[i].push_back(stage.Runner(i)->Stats().tickSeconds - before[i]);
            else
                everyPeer = false;
        if (!everyPeer) {
            state.SkipWithError("a peer left the battle");
            break;
        }
    }
    double wall = 0;
    for (double frame : wholeFrames) wall += frame;
    double allocated = 0;
    for (double count : allocations) allocated += count;
    state.counters["host_frame_median_us"] = Percentile(ticks[0], 0.5) * 1e6;
    state.counters["host_frame_p99_us"] = Percentile(ticks[0], 0.99) * 1e6;
    for (std::size_t i = 1; i < peers; ++i) {
        state.counters["client" + std::to_string(i) + "_tick_median_us"] = Percentile(ticks[i], 0.5) * 1e6;
        state.counters["client" + std::to_string(i) + "_tick_p99_us"] = Percentile(ticks[i], 0.99) * 1e6;
    }
    state.counters["process_frame_median_us"] = Percentile(wholeFrames, 0.5) * 1e6;
    state.counters["process_frame_p99_us"] = Percentile(wholeFrames, 0.99) * 1e6;
    state.counters["realtime_factor"] = wall > 0 ? static_cast<double>(wholeFrames.size()) / 60.0 / wall : 0;
    state.counters["allocs_per_frame_mean"] = allocations.empty() ? 0 : allocated / static_cast<double>(allocations.size());
    state.counters["allocs_per_frame_median"] = Percentile(allocations, 0.5);
    stage.Stop();
    if (!stage.Missing().empty())
        state.SkipWithError(("the battle missed shipped content (" + std::to_string(stage.Missing().size()) +
                             " lines), first: " + stage.Missing().front())
                                .c_str());
}
void BM_BattleHostFrameFivePlayersTwentyMobs(benchmark::State& state) { RunBattleBench(state, nullptr); }
// Side by side with the above: the shipped stage's whole world on the host.
void BM_BattleHostFrameShippedStageFivePlayersTwentyMobs(benchmark::State& state) {
    RunBattleBench(state, "Assets/Orvik/Scenes/Stages/AbandonedVillage");
}
// The host alone on the shipped stage: four survivor bots, its killer a bot, twenty mobs, no clients.
void BM_BattleHostAloneShippedStageFiveBotsTwentyMobs(benchmark::State& state) {
    RunBattleBench(state, "Assets/Orvik/Scenes/Stages/AbandonedVillage", true);
}
// Each player in an engine of its own on the shipped stage: what one client's frame costs (its
// engine's whole frame: its runner, behaviours, animation and collision world), the host's beside
// it, and the round of all five as the process's frame.
void BM_BattlePeersInOwnEnginesShippedStage(benchmark::State& state) {
    Orvik::Bench::PeerEnginesBattle battle("Assets/Orvik/Scenes/Stages/AbandonedVillage", [] { return threadAllocations; });
    if (!battle.Start()) {
        battle.Stop();
        const std::string why = battle.Missing().empty() ? "the battle did not start"
                                                         : "the battle did not start; first missing: " + battle.Missing().front();
        state.SkipWithError(why.c_str());
        return;
    }
    constexpr int peers = Orvik::Bench::PeerEnginesBattle::Players;
    std::vector<std::vector<double>> frames(peers), ticks(peers), allocations(peers);
    std::vector<double> rounds;
    std::vector<double> before(peers);
    for (auto _ : state) {
        for (int i = 0; i < peers; ++i) before[i] = battle.Runner(i) ? battle.Runner(i)->Stats().tickSeconds : 0;
        const auto started = std::chrono::steady_clock::now();
        battle.Frame();
        rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        bool everyPeer = true;
        for (int i = 0; i < peers; ++i) {
            if (!battle.Runner(i)) {
                everyPeer = false;
                continue;
            }
            frames[i].push_back(battle.FrameSeconds()[i]);
            allocations[i].push_back(static_cast<double>(battle.FrameAllocations()[i]));
            ticks[i].push_back(battle.Runner(i)->Stats().tickSeconds - before[i]);
        }
        if (!everyPeer) {
            state.SkipWithError("a peer left the battle");
            break;
        }
    }
    double wall = 0;
    for (double round : rounds) wall += round;
    for (int i = 0; i < peers; ++i) {
        const std::string name = i == 0 ? "host" : "client" + std::to_string(i);
        state.counters[name + "_frame_median_us"] = Percentile(frames[i], 0.5) * 1e6;
        state.counters[name + "_frame_p99_us"] = Percentile(frames[i], 0.99) * 1e6;
        state.counters[name + "_tick_median_us"] = Percentile(ticks[i], 0.5) * 1e6;
        double allocated = 0;
        for (double count : allocations[i]) allocated += count;
        state.counters[name + "_allocs_per_frame_mean"] = allocations[i].empty() ? 0 : allocated / static_cast<double>(allocations[i].size());
        state.counters[name + "_allocs_per_frame_median"] = Percentile(allocations[i], 0.5);
    }
    state.counters["process_frame_median_us"] = Percentile(rounds, 0.5) * 1e6;
    state.counters["process_frame_p99_us"] = Percentile(rounds, 0.99) * 1e6;
    state.counters["realtime_factor"] = wall > 0 ? static_cast<double>(rounds.size()) / 60.0 / wall : 0;
    battle.Stop();
    if (!battle.Missing().empty())
        state.SkipWithError(("the battle missed shipped content (" + std::to_string(battle.Missing().size()) +
                             " lines), first: " + battle.Missing().front())
                                .c_str());
}
BENCHMARK(BM_BattlePeersInOwnEnginesShippedStage)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(1200));
BENCHMARK(BM_BattleHostFrameShippedStageFivePlayersTwentyMobs)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(1200));
BENCHMARK(BM_BattleHostFrameFivePlayersTwentyMobs)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(1200));
BENCHMARK(BM_BattleHostAloneShippedStageFiveBotsTwentyMobs)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(1200));

}  // namespace

BENCHMARK_MAIN();
