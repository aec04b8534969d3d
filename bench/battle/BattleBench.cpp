// What the host's frame of a battle costs: the started game of the match tests (the host is the
// killer's player, four survivor clients, all in this one process on the in-process network) with
// 20 wandering mobs the host spawns, the five players walking on their own peers. Reports the
// median of the host runner's processor time per frame, the median of the whole process's frame
// (host and four clients), and the real-time factor: simulated seconds per second of wall time.
// The battle runs on what the shipped client registers for one (its bodies, weapons, skills, brains
// and voices); a warning or error naming a shipped address fails the run.
#include <benchmark/benchmark.h>

#include "bench/common/BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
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
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "tests/match/GameServerFixture.h"

namespace {

using Orvik::Battle::CharacterBehaviour;
using Platform::Math::Vector3;

constexpr int kMobs = 20;
constexpr const char* kWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";

// The match tests' stage, started and filled, driven frame by frame from outside a test. With a
// shipped stage scene, the host plays on it with every object its builders make (towers, terminals,
// boxes, the exit, hazards, rocks, territories and their mobs), and its territories' mobs count
// toward the twenty.
class BattleBenchStage : public Orvik::Testing::GameServerFixture {
public:
    explicit BattleBenchStage(const char* shippedScene = nullptr) : shippedScene_(shippedScene) {}
    void TestBody() override {}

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
        // The territories' own, the last after its initial wait.
        if (shippedScene_ && !RunUntil([&] { return LiveMobs() >= kMobs; }, 3000)) return false;
        for (std::size_t i = 0; i < peers.size(); ++i)
            for (auto* character : gameServer->MainCharacters())
                if (character && peers[0].PlayerOf(peers[i]) &&
                    peers[0].PlayerOf(peers[i])->AttachedObject.Get() == character->Object())
                    walkers.push_back({i, character->Object()->Id()});
        // The mobs carry their weapons: the players outlast them, so the battle stays steady.
        for (auto* character : gameServer->MainCharacters())
            if (auto* behaviour = character ? character->CharacterBehaviour() : nullptr) {
                behaviour->SetMaxHp(1 << 20);
                behaviour->SetActualHp(1 << 20);
            }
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
            auto* object = peers[walker.peer].network->Runner()->FindObject(walker.id);
            auto* character = object ? object->GetComponent<Orvik::Battle::CharacterBehaviour>() : nullptr;
            if (!character) continue;
            const auto at = character->transform()->position();
            character->Teleport(at + Vector3{0.05f * std::cos(angle), 0.0f, 0.05f * std::sin(angle)});
        }
        RunFrames(1);
    }
    Platform::Realtime::NetworkRunner* Host() const { return peers[0].network ? peers[0].network->Runner() : nullptr; }

private:
    int LiveMobs() const {
        int count = 0;
        for (auto* character : server->Characters())
            if (character && character->CharacterBehaviour() && character->CharacterBehaviour()->IsMob()) ++count;
        return count;
    }
    const char* shippedScene_ = nullptr;
    int sink_ = 0;
    std::vector<std::string> missing_;
    struct Walker {
        std::size_t peer;
        Platform::Realtime::NetworkId id;
    };
    std::vector<Walker> walkers;
    int step = 0;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void RunBattleBench(benchmark::State& state, const char* shippedScene) {
    BattleBenchStage stage(shippedScene);
    if (!stage.Start()) {
        stage.Stop();
        const std::string why = stage.Missing().empty() ? "the battle did not start"
                                                        : "the battle did not start; first missing: " + stage.Missing().front();
        state.SkipWithError(why.c_str());
        return;
    }
    std::vector<double> hostFrames;
    std::vector<double> wholeFrames;
    for (auto _ : state) {
        if (!stage.Host()) {
            state.SkipWithError("the battle ended");
            break;
        }
        const auto before = stage.Host()->Stats().tickSeconds;
        const auto started = std::chrono::steady_clock::now();
        stage.Frame();
        wholeFrames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (!stage.Host()) {
            state.SkipWithError("the battle ended");
            break;
        }
        hostFrames.push_back(stage.Host()->Stats().tickSeconds - before);
    }
    double wall = 0;
    for (double frame : wholeFrames) wall += frame;
    state.counters["host_frame_median_us"] = Median(hostFrames) * 1e6;
    state.counters["process_frame_median_us"] = Median(wholeFrames) * 1e6;
    state.counters["realtime_factor"] = wall > 0 ? static_cast<double>(wholeFrames.size()) / 60.0 / wall : 0;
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
BENCHMARK(BM_BattleHostFrameShippedStageFivePlayersTwentyMobs)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(1200));
BENCHMARK(BM_BattleHostFrameFivePlayersTwentyMobs)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(1200));

}  // namespace

BENCHMARK_MAIN();
