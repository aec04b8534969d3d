// What the continuous skill ranges cost, in Release:
// - one DistanceSkillRange update over 25 characters (run every frame): budget 5 µs for characters
//   on bodies, as in a battle (/1); bare characters (/0), which find no body of a composition and
//   search their children for one, are shown beside it without a budget;
// - one ConeSkillRange update with its sight rays over 25 characters with bodies on a walled
//   64 x 64 stage (run every fixed step): budget 40 µs.
// A run over budget is reported as an error.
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
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/skill/ConeSkillRange.h"
#include "src/battle/skill/DistanceSkillRange.h"
#include "src/battle/world/GameEnvironment.h"

namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Battle = Orvik::Battle;
using Role = Battle::InGameCharacterRole;

constexpr float kSkillsStage = 64;

struct SkillsWorld {
    std::shared_ptr<Platform::Core::ManualClock> clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
    std::unique_ptr<Platform::Core::Engine> engine;
    Battle::GameEnvironment* environment = nullptr;
    std::vector<Battle::CharacterBehaviour*> characters;

    // A killer, 4 survivors and 20 mobs; with bodies and walls when sight is measured.
    explicit SkillsWorld(bool bodies) {
        Platform::Core::EngineOptions options;
        options.clock = clock;
        engine = std::make_unique<Platform::Core::Engine>(options);
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kSkillsStage / 4, kSkillsStage / 4);
        std::uniform_real_distribution<float> unit(0, 1);
        if (bodies) {
            Orvik::Bench::BenchBox({0, -0.5f, 0}, {kSkillsStage, 1, kSkillsStage});
            for (int i = 0; i < 30; ++i)
                Orvik::Bench::BenchBox({pos(rng), 1.5f, pos(rng)}, {4 + unit(rng) * 6, 3, 0.5f}, unit(rng) * 180);
        }
        std::vector<Role> roles{Role::Killer};
        roles.insert(roles.end(), 4, Role::Survivor);
        roles.insert(roles.end(), 20, Role::Mob);
        for (Role role : roles) {
            // One after the other, so every compiler draws the same stage.
            const Vector3 at{pos(rng), 0.1f, pos(rng)};
            const float yaw = unit(rng) * 360;
            auto* character = Orvik::Bench::BenchCharacter(role, at, yaw, bodies, [](Battle::SurvivorCharacterBody& fields) {
                fields.eyeFieldOfView->maxDistance = 30.0f;
            });
            environment->Register(character);
            characters.push_back(character);
        }
        engine->RunFrames(2);
        for (auto* character : characters) character->SetInitialized(true);
    }
};

void BM_DistanceRangeUpdateOver25Characters(benchmark::State& state) {
    const bool bodies = state.range(0) != 0;
    SkillsWorld world(bodies);
    auto* range = GameObject::Create("Range")->AddComponent<Battle::DistanceSkillRange>();
    range->skillTarget = Battle::DistanceSkillRange::SkillTarget::Enemy;
    range->maxDistance = 12.0f;
    range->maxCharacterNum = 3;
    auto* owner = world.characters[1];
    range->Attach(owner);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The owner walks, so the members change now and then.
        const auto p = owner->transform()->position();
        owner->transform()->SetPosition({p.x + step(rng), p.y, p.z + step(rng)});
        range->UpdateTargets();
        benchmark::ClobberMemory();
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (bodies) Orvik::Bench::BenchOverBudget(state, 5.0, spent, state.iterations());
}
BENCHMARK(BM_DistanceRangeUpdateOver25Characters)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(Orvik::Bench::BenchCount(50000));

void BM_ConeRangeUpdateWithSightRays(benchmark::State& state) {
    SkillsWorld world(true);
    auto* range = GameObject::Create("Range")->AddComponent<Battle::ConeSkillRange>();
    range->skillTarget = Battle::ConeSkillRange::SkillTarget::Enemy;
    range->angle = 120.0f;
    range->distance = 40.0f;
    auto* owner = world.characters[0];
    range->Attach(owner);
    const auto start = std::chrono::steady_clock::now();
    float yaw = 0;
    for (auto _ : state) {
        yaw += 3.0f;
        owner->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        range->UpdateTargets();
        benchmark::ClobberMemory();
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Orvik::Bench::BenchOverBudget(state, 40.0, spent, state.iterations());
}
BENCHMARK(BM_ConeRangeUpdateWithSightRays)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(20000));

}  // namespace

BENCHMARK_MAIN();
