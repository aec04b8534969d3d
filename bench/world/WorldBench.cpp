// What the world registry's two hot queries cost, in Release:
// - the mobs' logic level-of-detail pass over 30 mobs and 5 player characters (run every 0.1 s):
//   budget 20 µs a pass;
// - FindCharactersBySensor of one character among 25 (a killer, 4 survivors, 20 mobs) on a walled
//   64 x 64 stage, the brains' sense of sight and hearing: budget 50 µs a call.
// A run over budget is reported as an error. (Errors and repetitions do not mix in the benchmark
// library's statistics, hence one long run each.)
#include <benchmark/benchmark.h>

#include "bench/common/BenchBudget.h"
#include "bench/common/BenchStage.h"

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/world/GameEnvironment.h"

namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Phys = Platform::Physics;
namespace Battle = Orvik::Battle;
using Role = Battle::InGameCharacterRole;

constexpr float kStage = 64;

using Orvik::Bench::BenchBox;

struct World {
    std::shared_ptr<Platform::Core::ManualClock> clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
    std::unique_ptr<Platform::Core::Engine> engine;
    Battle::GameEnvironment* environment = nullptr;
    std::vector<Battle::CharacterBehaviour*> characters;

    // With bodies (eyes, ears and hit volumes) when the senses are measured.
    World(const std::vector<Role>& roles, bool bodies, float spread) {
        Platform::Core::EngineOptions options;
        options.clock = clock;
        engine = std::make_unique<Platform::Core::Engine>(options);
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-spread / 2, spread / 2);
        std::uniform_real_distribution<float> unit(0, 1);
        if (bodies) {
            BenchBox({0, -0.5f, 0}, {kStage, 1, kStage});
            for (int i = 0; i < 30; ++i) BenchBox({pos(rng), 1.5f, pos(rng)}, {4 + unit(rng) * 6, 3, 0.5f}, unit(rng) * 180);
        }
        for (Role role : roles) {
            // One after the other, so every compiler draws the same stage.
            const Vector3 at{pos(rng), 0.1f, pos(rng)};
            const float yaw = unit(rng) * 360;
            auto* character = Orvik::Bench::BenchCharacter(role, at, yaw, bodies, [](Battle::SurvivorCharacterBody& fields) {
                fields.eyeFieldOfView->maxDistance = 30.0f;
                fields.earFieldOfView->maxDistance = 20.0f;
                fields.earFieldOfView->angle = 360.0f;
            });
            environment->Register(character);
            characters.push_back(character);
        }
        engine->RunFrames(2);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            characters[i]->SetInitialized(true);
            characters[i]->SetNoiseLevel(i % 3 == 0 ? 0.5f : 0.0f);
        }
    }
};

std::vector<Role> Roles(int survivors, int mobs) {
    std::vector<Role> roles{Role::Killer};
    roles.insert(roles.end(), static_cast<std::size_t>(survivors), Role::Survivor);
    roles.insert(roles.end(), static_cast<std::size_t>(mobs), Role::Mob);
    return roles;
}

void BM_LogicLodPassOf30MobsAnd5Players(benchmark::State& state) {
    World world(Roles(4, 30), false, 2000);
    world.environment->UpdateActiveSpot();
    int far = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.environment->UpdateActiveSpot();
        benchmark::ClobberMemory();
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (auto* c : world.characters)
        if (c->IsMob() && c->LogicLod > 0) ++far;
    state.counters["mobsAboveLevel0"] = far;
    Orvik::Bench::BenchOverBudget(state, 20.0, spent, state.iterations());
}
BENCHMARK(BM_LogicLodPassOf30MobsAnd5Players)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(20000));

void BM_FindCharactersBySensorAmong25(benchmark::State& state) {
    World world(Roles(4, 20), true, kStage - 8);
    // The physics world settles its query structures on the first casts.
    for (auto* c : world.characters) benchmark::DoNotOptimize(world.environment->FindCharactersBySensor(c));
    std::size_t found = 0;
    std::size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto* from = world.characters[next++ % world.characters.size()];
        auto result = world.environment->FindCharactersBySensor(from);
        found += result.size();
        benchmark::DoNotOptimize(result);
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["foundPerCall"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    Orvik::Bench::BenchOverBudget(state, 50.0, spent, state.iterations());
}
BENCHMARK(BM_FindCharactersBySensorAmong25)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(5000));

}  // namespace

BENCHMARK_MAIN();
