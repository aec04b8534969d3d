/*
 * Times two navigation workloads on a synthetic stage: baking its mesh, and running engine frames
 * while 25 agents keep getting new destinations. Both draw geometry from one generator with a
 * fixed seed, so repeated runs of a build bake the same stage. The bake workload repeats the whole
 * build in each iteration. The agent workload bakes once, registers the result, samples points on
 * it and only then creates the agents, all before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "tests/testing/NavMeshShapes.h"

using namespace Platform::Navigation;
using Platform::Math::Vector3;

namespace {

using Orvik::Testing::NavMeshShapes::AddBox;
using Orvik::Testing::NavMeshShapes::AddQuad;

// A square stage (80 x 80 unless asked otherwise; the inner parts are placed for 80): outer walls,
// a ring of inner walls with gaps, 24 crates and four raised platforms with ramps; the floor is a
// grid of 1 x 1 quads, as a tessellated terrain would be.
std::vector<NavMeshBuildSource> BenchStage(float side = 80) {
    NavMeshBuildSource s;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) AddQuad(s, {float(x), 0, float(z)}, {1, 0, 0}, {0, 0, 1}, Vector3::up());
    AddBox(s, {-1, 0, -1}, {side + 1, 4, 0});
    AddBox(s, {-1, 0, side}, {side + 1, 4, side + 1});
    AddBox(s, {-1, 0, 0}, {0, 4, side});
    AddBox(s, {side, 0, 0}, {side + 1, 4, side});
    // Each side of the ring is two wall pieces with an 8 unit gap between them, from 36 to 44. The
    // coordinates are fixed, so on a 120 stage the ring stays where it is and only the floor and
    // outer walls grow.
    AddBox(s, {20, 0, 20}, {36, 3, 21});
    AddBox(s, {44, 0, 20}, {60, 3, 21});
    AddBox(s, {20, 0, 59}, {36, 3, 60});
    AddBox(s, {44, 0, 59}, {60, 3, 60});
    AddBox(s, {20, 0, 21}, {21, 3, 36});
    AddBox(s, {20, 0, 44}, {21, 3, 59});
    AddBox(s, {59, 0, 21}, {60, 3, 36});
    AddBox(s, {59, 0, 44}, {60, 3, 59});
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(4, 76), size(1, 3);
    for (int i = 0; i < 24; ++i) {
        // Separate initialisers run in order, so a crate takes its draws as x, z, width, depth and
        // then height. Adding a draw shifts every later crate. The largest start, 76, plus the
        // largest size, 3, stays inside 80.
        float x = at(rng), z = at(rng), w = size(rng), d = size(rng);
        AddBox(s, {x, 0, z}, {x + w, size(rng), z + d});
    }
    const Vector3 platforms[] = {{6, 0, 6}, {66, 0, 6}, {6, 0, 40}, {66, 0, 40}};
    for (const auto& p : platforms) {
        AddBox(s, {p.x, 0, p.z}, {p.x + 8, 2, p.z + 8});
        AddQuad(s, {p.x, 2, p.z + 8}, {8, 0, 0}, {0, -2, 10}, Vector3::up());  // down to the floor at 11 degrees
    }
    // The whole stage is one build source, which is why the triangle count of the bake reads
    // stage[0] alone.
    return {s};
}

void BM_BakeStage(benchmark::State& state) {
    const auto stage = BenchStage(state.range(0));
    const auto settings = NavMesh::GetSettingsByID(0);
    for (auto _ : state) {
        auto data = NavMeshBuilder::BuildNavMeshData(settings, stage);
        if (!data) state.SkipWithError("bake failed");
        benchmark::DoNotOptimize(data);
    }
    state.counters["triangles"] = static_cast<double>(stage[0].indices.size() / 3);
}
BENCHMARK(BM_BakeStage)->Arg(80)->Arg(120)->Unit(benchmark::kMillisecond);

// 25 agents, each given a new destination every 0.5 s (staggered), one engine frame a tick.
void BM_AgentsTick(benchmark::State& state) {
    constexpr int kAgents = 25;
    constexpr int kReplanFrames = 30;  // 0.5 s at 60 frames a second
    auto data = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(0), BenchStage());
    Platform::Core::EngineOptions options;
    options.clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
    options.dataDir = (std::filesystem::temp_directory_path() / "orvik-bench-navigation").string();
    Platform::Core::Engine engine(options);
    NavMesh::AddNavMeshData(data);

    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(2, 78);
    std::vector<Vector3> points;
    // A candidate with no mesh within 1 unit is dropped and another drawn, so the loop ends only
    // when 256 are found; the mesh data must be registered before it.
    while (points.size() < 256) {
        NavMeshHit hit;
        if (NavMesh::SamplePosition({coord(rng), 0, coord(rng)}, hit, 1.0f, NavMesh::AllAreas)) points.push_back(hit.position);
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        auto* go = Platform::Core::GameObject::Create("Agent");
        go->transform()->SetPosition(points[i]);
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    // The first 25 points are the agents' starting places, so the first destinations begin after
    // them.
    std::size_t next = kAgents;
    long long frame = 0, plans = 0;
    for (auto _ : state) {
        // At most one agent replans in a frame, as 25 is less than 30: frame 0 serves agent 0,
        // frames 1 to 5 none, frame 6 agent 24 and frame 29 agent 1. Over a long run plans/tick
        // nears 25 / 30, about 0.83.
        for (int i = 0; i < kAgents; ++i)
            if ((frame + i) % kReplanFrames == 0) {
                agents[i]->SetDestination(points[next++ % points.size()]);
                ++plans;
            }
        engine.RunFrame();
        ++frame;
    }
    int moving = 0;
    for (auto* a : agents) moving += a->velocity().sqrMagnitude() > 0 ? 1 : 0;
    state.counters["plans/tick"] = static_cast<double>(plans) / static_cast<double>(frame);
    state.counters["moving"] = moving;
}
BENCHMARK(BM_AgentsTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
