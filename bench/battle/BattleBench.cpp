// What the host's frame of a battle costs: the started game of the match tests (the host is the
// killer's player, four survivor clients, all in this one process on the in-process network) with
// 20 wandering mobs the host spawns, the five players walking on their own peers. Reports the
// median of the host runner's processor time per frame, the median of the whole process's frame
// (host and four clients), and the real-time factor: simulated seconds per second of wall time.
#include <benchmark/benchmark.h>

#include "bench/common/BenchSmoke.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/realtime/NetworkRunner.h"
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

// The match tests' stage, started and filled, driven frame by frame from outside a test.
class BattleBenchStage : public Orvik::Testing::GameServerFixture {
public:
    void TestBody() override {}

    bool Start() {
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
        for (int i = 0; i < kMobs; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kMobs;
            gameServer->SpawnMob(wanderer, {30.0f * std::cos(angle), 0.0f, 30.0f * std::sin(angle)},
                                 [&](CharacterBehaviour* mob) { spawned += mob ? 1 : 0; });
        }
        if (!RunUntil([&] { return spawned == kMobs; }, 3000)) return false;
        for (std::size_t i = 0; i < peers.size(); ++i)
            for (auto* character : gameServer->MainCharacters())
                if (character && peers[0].PlayerOf(peers[i]) &&
                    peers[0].PlayerOf(peers[i])->AttachedObject.Get() == character->Object())
                    walkers.push_back({i, character->Object()->Id()});
        // A second for the walkers and mobs to settle (a smoke run only starts them).
        RunFrames(static_cast<int>(Orvik::Bench::BenchCount(60)));
        return true;
    }
    void Stop() { TearDown(); }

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
    Platform::Realtime::NetworkRunner* Host() const { return peers[0].network->Runner(); }

private:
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

void BM_BattleHostFrameFivePlayersTwentyMobs(benchmark::State& state) {
    BattleBenchStage stage;
    if (!stage.Start()) {
        state.SkipWithError("the battle did not start");
        stage.Stop();
        return;
    }
    std::vector<double> hostFrames;
    std::vector<double> wholeFrames;
    for (auto _ : state) {
        const auto before = stage.Host()->Stats().tickSeconds;
        const auto started = std::chrono::steady_clock::now();
        stage.Frame();
        wholeFrames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        hostFrames.push_back(stage.Host()->Stats().tickSeconds - before);
    }
    double wall = 0;
    for (double frame : wholeFrames) wall += frame;
    state.counters["host_frame_median_us"] = Median(hostFrames) * 1e6;
    state.counters["process_frame_median_us"] = Median(wholeFrames) * 1e6;
    state.counters["realtime_factor"] = wall > 0 ? static_cast<double>(wholeFrames.size()) / 60.0 / wall : 0;
    stage.Stop();
}
BENCHMARK(BM_BattleHostFrameFivePlayersTwentyMobs)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(1200));

}  // namespace

BENCHMARK_MAIN();
