// What the bullets cost per fixed step, in Release:
// - 100 hand-gun bullets in flight, each casting its ray over one step: budget 100 µs for all;
// - one shotgun sweep step (four growing spheres and a ray) through 25 characters: budget 20 µs.
// A run over budget is reported as an error.
#include <benchmark/benchmark.h>

#include "bench/common/BenchBudget.h"
#include "bench/common/BenchStage.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/HandGunBullet.h"
#include "src/battle/skill/ShotGunBullet.h"

namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Battle = Orvik::Battle;
using Role = Battle::InGameCharacterRole;

// The firing range both benchmarks share. Members are destroyed in reverse order, so the engine
// goes before this struct's hold on the clock. The raw pointers do not own the characters.
struct Range {
    std::shared_ptr<Platform::Core::ManualClock> clock = std::make_shared<Platform::Core::ManualClock>(1.0 / 60.0);
    std::unique_ptr<Platform::Core::Engine> engine;
    Battle::CharacterBehaviour* shooter = nullptr;
    std::vector<Battle::CharacterBehaviour*> targets;

    // A survivor at the origin facing +z, 25 mobs in a 5 x 5 block from 2 m ahead, walls around.
    Range() {
        Platform::Core::EngineOptions options;
        options.clock = clock;
        engine = std::make_unique<Platform::Core::Engine>(options);
        shooter = Character(Role::Survivor, {0, 1, 0});
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                targets.push_back(Character(Role::Mob, {-2.0f + column, 1, 2.0f + row}));
        Orvik::Bench::BenchBox({0, 2, 40}, {40, 4, 1});
        Orvik::Bench::BenchBox({-20, 2, 20}, {1, 4, 40});
        Orvik::Bench::BenchBox({20, 2, 20}, {1, 4, 40});
        // Runs before any bullet is made, so the characters and walls have been through frames
        // when the first sweep meets them.
        engine->RunFrames(2);
    }
    Battle::CharacterBehaviour* Character(Role role, const Vector3& at) {
        auto* go = GameObject::Create("Character");
        go->transform()->SetPosition(at);
        auto* character = go->AddComponent<Battle::CharacterBehaviour>();
        character->CharacterRole = role;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        // The collider sits on a child object in the CharacterHit layer, not on the character
        // itself. At 0.6 m wide and 1 m apart, neighbouring boxes leave gaps of 0.4 m.
        auto* box = GameObject::Create("HitBox", go->transform());
        box->SetLayer(LayerMask::CharacterHit);
        box->AddComponent<Platform::Physics::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        return character;
    }
    // Copies the template, places the copy, then fires it for the shooter. The template must carry
    // a Bullet component, because the lookup result is used at once. Values set on the template
    // beforehand, such as speed, reach each copy this way.
    template <class Bullet>
    Bullet* Fire(const std::shared_ptr<GameObject>& bulletTemplate, const Vector3& at, const Vector3& forward) {
        auto* copy = Platform::Core::Instantiate(bulletTemplate.get());
        copy->transform()->SetPositionAndRotation(at, Quaternion::LookRotation(forward));
        auto* bullet = copy->GetComponent<Bullet>();
        // Disabled before firing, so that frames run later can advance the clock without the
        // engine also stepping the bullet.
        bullet->SetEnabled(false);  // stepped by hand
        bullet->Fire(shooter, forward);
        return bullet;
    }
};

void BM_HundredHandGunBulletsStepOnce(benchmark::State& state) {
    Range range;
    auto bulletTemplate = GameObject::CreateTemplate("HandGunBullet");
    bulletTemplate->AddComponent<Battle::HandGunBullet>()->speed = 360.0f;
    std::vector<Battle::HandGunBullet*> bullets;
    // Fanned out over the open half of the range, away from the mobs; they never reach a wall.
    for (int i = 0; i < 100; ++i) {
        // x runs from -0.9 to 0.882 against z = -1, a fan of roughly 42 degrees to either side of
        // straight back. The mobs and the side walls all lie on the +z side.
        const float x = -0.9f + 0.018f * static_cast<float>(i);
        bullets.push_back(range.Fire<Battle::HandGunBullet>(bulletTemplate, {0, 1.5f, 0}, Vector3(x, 0.001f, -1).normalized()));
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // One iteration steps all 100 bullets, so the time of an iteration compares directly with
        // the budget for the whole set.
        for (auto* bullet : bullets) bullet->Step();
        // Makes the compiler treat the bullets' memory as read here, so their state changes cannot
        // be optimised away.
        benchmark::ClobberMemory();
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The budget is in microseconds per iteration while the time spent is the total in seconds:
    // 0.2 s over 2,000 iterations is exactly 100 µs.
    Orvik::Bench::BenchOverBudget(state, 100.0, spent, state.iterations());
}
BENCHMARK(BM_HundredHandGunBulletsStepOnce)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(2000));

void BM_ShotGunSweepStepThrough25Characters(benchmark::State& state) {
    Range range;
    auto bulletTemplate = GameObject::CreateTemplate("ShotGunBullet");
    auto* shot = bulletTemplate->AddComponent<Battle::ShotGunBullet>();
    shot->speed = 360.0f;  // 100 m/s: 5 m in the 0.05 s below
    shot->initSize = 0.5f;
    shot->maxSize = 2.0f;
    // Larger than the 5 m covered at the measured step, so the spheres are still growing then. The
    // lifetime below likewise far exceeds the 0.05 s that passes.
    shot->maxSizeDistance = 10.0f;
    shot->lifeTime = 10.0f;
    // One bullet is prepared for each iteration, so every measured step is a bullet's first and
    // they all start alike. This relies on the fixed iteration count set at registration, which is
    // known before the loop.
    const auto count = static_cast<std::size_t>(state.max_iterations);
    std::vector<Battle::ShotGunBullet*> bullets;
    bullets.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        bullets.push_back(range.Fire<Battle::ShotGunBullet>(bulletTemplate, {0, 1, 0}, Vector3::forward()));
    // Three frames of 1/60 s put 0.05 s between firing and stepping. No frame runs inside the
    // loop, so later bullets do not get a longer sweep than earlier ones.
    range.engine->RunFrames(3);
    std::size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The bullet count equals the iteration count, so each is used once; the modulo only keeps
        // the index in range.
        bullets[next++ % bullets.size()]->Step();
        benchmark::ClobberMemory();
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Orvik::Bench::BenchOverBudget(state, 20.0, spent, state.iterations());
}
// The fixed count also decides how many bullets are created up front, so raising it costs setup
// time and memory as well as measuring time.
BENCHMARK(BM_ShotGunSweepStepThrough25Characters)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(2000));

}  // namespace

BENCHMARK_MAIN();
