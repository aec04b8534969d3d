// What the battle's queries, navigation bake and agents cost on a stage we ship, built from its
// asset as the game builds it: 1,000 ray casts with 100 sphere overlaps (a frame's eyes, aim,
// footsteps and sensors), the bake of each navigation agent type, and 25 agents re-planning every
// 0.5 s and steering every tick.
#include <benchmark/benchmark.h>

#include "bench/common/BenchEngine.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Resources.h"
#include "src/network/StageAsset.h"
#include "src/network/StageNavigation.h"
#include "src/network/StageSceneBuilder.h"

namespace {

using Platform::Core::LayerMask;
using Platform::Math::Vector3;
namespace Nav = Platform::Navigation;
namespace Phys = Platform::Physics;

constexpr const char* kStageFile = "Stages/AbandonedVillage.json";
constexpr float kHalf = 38;  // inside the 80 x 80 village's walls
constexpr int kRays = 1000;
constexpr int kOverlaps = 100;

// An engine on the manual clock with the shipped village built in it.
struct ShippedStage {
    std::unique_ptr<Platform::Core::Engine> engine;

    // The order matters: the engine must exist before the stage is built in it, and the agent
    // types are registered before any bake asks for their settings. The closing frame and
    // transform sync let the queries and the triangle collection see the colliders where the
    // builder put them.
    ShippedStage() {
        Platform::Core::EngineOptions options;
        options.clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
        options.dataDir = (std::filesystem::temp_directory_path() / "orvik-bench-stages").string();
        engine = std::make_unique<Platform::Core::Engine>(options);
        Orvik::Network::StageNavigation::RegisterAgentTypes();
        const auto asset = Orvik::Network::StageAsset::Load(Platform::Resources::Resources::Root() + "/" + kStageFile);
        Orvik::Network::StageSceneBuilder::Build(asset);
        engine->RunFrame();
        Phys::Physics::SyncTransforms();
    }

    // Packs the static triangles of the Default layer into a single source. It reads the current
    // physics world, so call it only while a ShippedStage is alive.
    static std::vector<Nav::NavMeshBuildSource> Sources() {
        Nav::NavMeshBuildSource source;
        Phys::PhysicsWorld::Current().CollectStaticTriangles(LayerMask::GetMask("Default"), source.vertices, source.indices);
        return {source};
    }
};

// The fixed seed repeats the same rays and spheres on every run, so timings and hit counts can be
// compared. Adding or reordering draws changes every probe that follows.
struct Probes {
    std::vector<Vector3> origins, directions, centers;
    Probes() {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-kHalf, kHalf);
        std::uniform_real_distribution<float> angle(0, 6.2831853f);
        // The slope is set against a horizontal part of length 1, so most rays lean down. At -0.3
        // a ray from 1.6 m falls to height 0 after about 5.3 m along the ground; at 0.05 it climbs
        // slightly.
        std::uniform_real_distribution<float> pitch(-0.3f, 0.05f);
        for (int i = 0; i < kRays; ++i) {
            origins.push_back({pos(rng), 1.6f, pos(rng)});
            // The angle is drawn once and kept, because the cosine and sine must come from the
            // same value to give a horizontal direction.
            const float a = angle(rng);
            directions.push_back(Vector3(std::cos(a), pitch(rng), std::sin(a)).normalized());
        }
        for (int i = 0; i < kOverlaps; ++i) centers.push_back({pos(rng), 1.6f, pos(rng)});
    }
};

void BM_ShippedStageRaysAndOverlaps(benchmark::State& state) {
    ShippedStage stage;
    Probes probes;
    const int mask = LayerMask::GetMask("Default", "Water", "Character");
    // Made once outside the loop and reused by every overlap, so the timing holds no buffer setup.
    // It has room for ten colliders per sphere.
    std::array<Phys::Collider*, 10> buffer{};
    int hits = 0, found = 0;
    for (auto _ : state) {
        // Cleared on each pass so that the counters show one pass, not a sum that grows with the
        // iteration count. Neither probes nor stage change in the loop, so the last pass stands
        // for the others.
        hits = found = 0;
        Phys::RaycastHit hit;
        for (int i = 0; i < kRays; ++i)
            hits += Phys::Physics::Raycast(probes.origins[static_cast<std::size_t>(i)], probes.directions[static_cast<std::size_t>(i)],
                                           hit, 50, mask);
        for (const auto& c : probes.centers) found += Phys::Physics::OverlapSphereNonAlloc(c, 3, buffer, mask);
        // Keeps the compiler from dropping queries whose results would otherwise go unused inside
        // the loop.
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = hits;
    state.counters["found"] = found;
}
BENCHMARK(BM_ShippedStageRaysAndOverlaps)->Unit(benchmark::kMicrosecond);

// A stage load's bake: every agent type, as the stage bakes them when it loads, each time into an
// empty cache.
void BM_ShippedStageBake(benchmark::State& state) {
    ShippedStage stage;
    const auto sources = ShippedStage::Sources();
    const auto cache = Orvik::Bench::BenchTempDir("orvik-bench-stages-navmesh");
    for (auto _ : state) {
        // Emptying the cache is kept out of the measured time. Without the removal, later passes
        // could load the first pass's result instead of baking.
        state.PauseTiming();
        std::filesystem::remove_all(cache);
        state.ResumeTiming();
        auto results = Nav::NavMeshBaker::Bake(sources, cache.string());
        // A missing mesh or one read from the cache marks the run as an error, since its time
        // would not be that of a bake.
        for (const auto& result : results)
            if (!result.data || result.loadedFromCache) state.SkipWithError("not baked");
        benchmark::DoNotOptimize(results);
    }
    std::filesystem::remove_all(cache);
    state.counters["agentTypes"] = Nav::NavMesh::GetSettingsCount();
    // Three indices make a triangle, so 36 indices count as 12. Sources always returns exactly one
    // element, so index 0 exists.
    state.counters["triangles"] = static_cast<double>(sources[0].indices.size() / 3);
}
// Wall time is used instead of this thread's CPU time, so work done or waited for on other threads
// would count too.
BENCHMARK(BM_ShippedStageBake)->Unit(benchmark::kMillisecond)->UseRealTime();

// 25 agents, each given a new destination every 0.5 s (staggered), one engine frame a tick.
void BM_ShippedStageAgentsTick(benchmark::State& state) {
    constexpr int kAgents = 25;
    // 30 frames of the 1/60 s manual clock make the 0.5 s between new destinations.
    constexpr int kReplanFrames = 30;
    ShippedStage stage;
    // The mesh is baked once, before the timed loop, for agent type 0 only. It has to be in place
    // before points are sampled and agents are added.
    Nav::NavMesh::AddNavMeshData(Nav::NavMeshBuilder::BuildNavMeshData(Nav::NavMesh::GetSettingsByID(0), ShippedStage::Sources()));
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-kHalf, kHalf);
    std::vector<Vector3> points;
    // The limit on tries ends the loop even if no sample finds the mesh, for example when the bake
    // gave nothing.
    for (int tries = 0; points.size() < 256 && tries < 100000; ++tries) {
        Nav::NavMeshHit hit;
        // The snapped position is stored, not the random one, so starts and destinations lie on
        // the mesh.
        if (Nav::NavMesh::SamplePosition({coord(rng), 0.5f, coord(rng)}, hit, 1.0f, Nav::NavMesh::AllAreas)) points.push_back(hit.position);
    }
    if (points.size() < 256) {
        state.SkipWithError("too few points on the mesh");
        // Leaving before the benchmark loop is allowed because the run has just been marked with
        // an error.
        return;
    }
    std::vector<Nav::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        auto* go = Platform::Core::GameObject::Create("Agent");
        // Placed before the agent component is added, so the agent begins on the mesh and not at
        // the origin.
        go->transform()->SetPosition(points[static_cast<std::size_t>(i)]);
        agents.push_back(go->AddComponent<Nav::NavMeshAgent>());
    }
    // Points 0 to 24 are the starting places, so the first destination handed out is point 25. The
    // index wraps at 256 and then uses the starting points as well.
    std::size_t next = kAgents;
    long long frame = 0;
    for (auto _ : state) {
        // Agent 0 is due on frames 0, 30 and 60, agent 1 on 29 and 59, agent 24 on 6 and 36. With
        // fewer agents than frames in the cycle, at most one gets a destination per frame.
        for (int i = 0; i < kAgents; ++i)
            if ((frame + i) % kReplanFrames == 0) agents[static_cast<std::size_t>(i)]->SetDestination(points[next++ % points.size()]);
        stage.engine->RunFrame();
        ++frame;
    }
    // Counts the agents with any speed after the last frame, which shows whether the run measured
    // steering or mostly standing still.
    int moving = 0;
    for (auto* a : agents) moving += a->velocity().sqrMagnitude() > 0 ? 1 : 0;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_ShippedStageAgentsTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
