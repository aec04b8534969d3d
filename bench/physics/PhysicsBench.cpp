// What the battle's queries cost on a stage-sized scene: a 64 x 64 triangle-mesh ground with hills,
// boundary and inner walls, ramps, a few hundred props and some trigger volumes. One run is 1,000
// ray casts (the eyes, the aim and the footsteps) and 100 sphere overlaps into 10-collider buffers
// (the sensors), the figure the frame budget holds to 1 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Phys = Platform::Physics;

constexpr float kStage = 64;
constexpr int kRays = 1000;
constexpr int kOverlaps = 100;

// Heights stay within 0.4 of zero, well below the 1.6 at which the probes start.
float Hill(float x, float z) { return 0.4f * std::sin(x * 0.3f) * std::cos(z * 0.25f); }

// Builds a grid of 65 x 65 = 4,225 vertices and 64 x 64 x 2 = 8,192 triangles, with cells 1 unit
// wide.
std::shared_ptr<Phys::Mesh> Ground() {
    constexpr int kCells = 64;
    auto mesh = std::make_shared<Phys::Mesh>();
    std::vector<Vector3> v;
    std::vector<Platform::Math::Vector2> uv;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j) {
            // Runs from -32 at i = 0 to 32 at i = 64. The cast makes the division a floating-point
            // one.
            float x = -kStage / 2 + kStage * static_cast<float>(i) / kCells;
            float z = -kStage / 2 + kStage * static_cast<float>(j) / kCells;
            v.push_back({x, Hill(x, z), z});
            uv.push_back({static_cast<float>(i) / kCells, static_cast<float>(j) / kCells});
        }
    std::vector<int> t;
    // Vertices were pushed with j running fastest, so one step in i skips a row of 65: at(1, 0) is
    // 65. This must match the loops above.
    auto at = [](int i, int j) { return i * (kCells + 1) + j; };
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            // Clockwise seen from above: faces up.
            t.insert(t.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->SetUV(std::move(uv));
    return mesh;
}

// A single sloped face with no sides or underside, wound like the ground so that it faces up. The
// origin is the middle of the low edge, so a rotation swings the ramp around its foot.
std::shared_ptr<Phys::Mesh> Ramp(float width, float length, float rise) {
    auto mesh = std::make_shared<Phys::Mesh>();
    float w = width / 2;
    mesh->SetVertices({{-w, 0, 0}, {-w, rise, length}, {w, rise, length}, {w, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

GameObject* Place(const char* name, const Vector3& at, int layer = LayerMask::Default) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(layer);
    return go;
}

// The constructor lays out the whole scene from a fixed seed, so every benchmark here measures the
// same stage. The engine member is initialised before that body runs, and so exists when the first
// object is created.
struct Stage {
    std::unique_ptr<Platform::Core::Engine> engine = std::make_unique<Platform::Core::Engine>();
    int colliders = 0;

    Stage() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kStage / 2 + 2, kStage / 2 - 2);
        std::uniform_real_distribution<float> unit(0, 1);
        Place("Ground", {0, 0, 0})->AddComponent<Phys::MeshCollider>()->SetSharedMesh(Ground());
        // The first two walls run along x at z = -32 and 32, the other two along z at x = -32 and
        // 32.
        for (int side = 0; side < 4; ++side) {
            bool alongX = side < 2;
            float offset = (side % 2 ? 1 : -1) * kStage / 2;
            auto* wall = Place("Boundary", alongX ? Vector3(0, 2, offset) : Vector3(offset, 2, 0))
                             ->AddComponent<Phys::BoxCollider>();
            wall->SetSize(alongX ? Vector3(kStage, 4, 1) : Vector3(1, 4, kStage));
        }
        for (int i = 0; i < 40; ++i) {
            auto* go = Place("Wall", {pos(rng), 1.5f, pos(rng)});
            // Half a turn covers every direction for a box, which looks the same from behind; the
            // ramps below have a high end and need the full 360.
            go->transform()->SetRotation(Quaternion::Euler(0, unit(rng) * 180, 0));
            go->AddComponent<Phys::BoxCollider>()->SetSize({4 + unit(rng) * 6, 3, 0.5f});
        }
        for (int i = 0; i < 20; ++i) {
            auto* go = Place("Ramp", {pos(rng), 0, pos(rng)});
            go->transform()->SetRotation(Quaternion::Euler(0, unit(rng) * 360, 0));
            // Rises from 1 to 3 over a length of 5, so slopes run from about 11 to 31 degrees.
            // Each ramp has a mesh of its own.
            go->AddComponent<Phys::MeshCollider>()->SetSharedMesh(Ramp(3, 5, 1 + unit(rng) * 2));
        }
        for (int i = 0; i < 200; ++i) {
            Vector3 at{pos(rng), 0.5f, pos(rng)};
            // The 200 props split into 67 crates, 67 barrels and 66 posts. Posts are on the
            // Character layer and the rest on Default, and the query masks name both.
            switch (i % 3) {
                case 0: Place("Crate", at)->AddComponent<Phys::BoxCollider>(); break;
                case 1: Place("Barrel", at)->AddComponent<Phys::SphereCollider>(); break;
                default: Place("Post", at, LayerMask::Character)->AddComponent<Phys::CapsuleCollider>(); break;
            }
        }
        for (int i = 0; i < 10; ++i) {
            auto* zone = Place("Zone", {pos(rng), 1, pos(rng)})->AddComponent<Phys::BoxCollider>();
            zone->SetSize({4, 2, 4});
            zone->SetIsTrigger(true);
        }
        // The Water layer is in neither query's mask, so these 20 boxes are there to be filtered
        // out.
        for (int i = 0; i < 20; ++i) {
            auto* water = Place("Water", {pos(rng), 0.3f, pos(rng)}, LayerMask::Water)->AddComponent<Phys::BoxCollider>();
            water->SetSize({5, 0.2f, 5});
        }
        // The loops above place 1 + 4 + 40 + 20 + 200 + 10 + 20 = 295 colliders.
        colliders = Phys::PhysicsWorld::Current().colliderCount();
        // The objects were placed through their transforms, so physics is brought up to date once
        // here, after the last one and before any timed query.
        Phys::Physics::SyncTransforms();
    }
};

// All random numbers are drawn in advance, so the timed loops contain no generator calls and
// repeat the same queries. Origin i belongs to direction i.
struct Probes {
    std::vector<Vector3> origins, directions, centers;
    Probes() {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-kStage / 2 + 1, kStage / 2 - 1);
        std::uniform_real_distribution<float> angle(0, 6.2831853f);
        // The vertical part before normalising, mostly downwards: -0.3 is about 17 degrees down
        // and reaches height 0 after some 5.3 units, while 0.05 points about 3 degrees up and may
        // meet nothing within the 50 unit limit.
        std::uniform_real_distribution<float> pitch(-0.3f, 0.05f);
        for (int i = 0; i < kRays; ++i) {
            origins.push_back({pos(rng), 1.6f, pos(rng)});
            float a = angle(rng);
            directions.push_back(Vector3(std::cos(a), pitch(rng), std::sin(a)).normalized());
        }
        for (int i = 0; i < kOverlaps; ++i) centers.push_back({pos(rng), 1.6f, pos(rng)});
    }
};

// Counts the rays that meet something. The hit record is overwritten by each cast and not read.
int Raycasts(const Probes& p) {
    int hits = 0;
    Phys::RaycastHit hit;
    // Made once, outside the loop, so the lookup of layer names is not paid for each ray.
    const int mask = LayerMask::GetMask("Default", "Character");
    for (int i = 0; i < kRays; ++i)
        hits += Phys::Physics::Raycast(p.origins[static_cast<size_t>(i)], p.directions[static_cast<size_t>(i)], hit,
                                       50, mask);
    return hits;
}

int Overlaps(const Probes& p) {
    int found = 0;
    // One buffer serves all the overlaps. It holds 10 colliders, so a crowded sphere adds at most
    // 10 and the total cannot pass 1,000.
    std::array<Phys::Collider*, 10> buffer{};
    const int mask = LayerMask::GetMask("Default", "Character");
    for (const auto& c : p.centers) found += Phys::Physics::OverlapSphereNonAlloc(c, 3, buffer, mask);
    return found;
}

void BM_Raycasts1000(benchmark::State& state) {
    Stage stage;
    Probes probes;
    int hits = 0;
    // An iteration is all 1,000 casts, so 600 microseconds would be 0.6 for each. The probes do
    // not change, so the last count stands for every pass.
    for (auto _ : state) benchmark::DoNotOptimize(hits = Raycasts(probes));
    state.counters["colliders"] = stage.colliders;
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Raycasts1000)->Unit(benchmark::kMicrosecond);

void BM_SphereOverlaps100(benchmark::State& state) {
    Stage stage;
    Probes probes;
    int found = 0;
    // The count is kept from being optimised away and also reported, so a run whose spheres find
    // nothing shows.
    for (auto _ : state) benchmark::DoNotOptimize(found = Overlaps(probes));
    state.counters["colliders"] = stage.colliders;
    state.counters["found"] = found;
}
BENCHMARK(BM_SphereOverlaps100)->Unit(benchmark::kMicrosecond);

// The budgeted figure: both together, as a frame would run them.
void BM_RaysAndOverlaps(benchmark::State& state) {
    Stage stage;
    Probes probes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Raycasts(probes));
        benchmark::DoNotOptimize(Overlaps(probes));
    }
    state.counters["colliders"] = stage.colliders;
}
BENCHMARK(BM_RaysAndOverlaps)->Unit(benchmark::kMicrosecond);

// 25 characters walking about the stage, one move each (the battle's controllers in a frame).
void BM_ControllerMoves25(benchmark::State& state) {
    Stage stage;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-kStage / 2 + 3, kStage / 2 - 3);
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    std::vector<Phys::CharacterController*> walkers;
    std::vector<Vector3> steps;
    for (int i = 0; i < 25; ++i) {
        auto* controller = Place("Walker", {pos(rng), 1, pos(rng)}, LayerMask::Character)
                               ->AddComponent<Phys::CharacterController>();
        controller->SetCenter({0, 1, 0});
        walkers.push_back(controller);
        float a = angle(rng);
        // A tenth of a unit in a fixed direction, with a downward part in every step to hold the
        // walker to the uneven ground.
        steps.push_back({0.1f * std::cos(a), -0.1f, 0.1f * std::sin(a)});
    }
    // Walkers start 1 unit up. Twenty moves of 0.2 allow a drop of 4 units, enough to bring them
    // down before timing starts.
    for (int settle = 0; settle < 20; ++settle)
        for (auto* w : walkers) w->Move({0, -0.2f, 0});
    // Turns 1 to 199 go out, 200 to 399 back, 400 to 599 out again, and so on. A leg of 200 moves
    // covers at most 20 units.
    int turn = 0;
    for (auto _ : state) {
        // Turn back now and then so the walkers stay on the stage.
        bool back = (++turn / 200) % 2 == 1;
        for (size_t i = 0; i < walkers.size(); ++i) {
            Vector3 step = steps[i];
            // Only the horizontal part is reversed; turning y as well would lift the walkers off
            // the ground.
            if (back) step = Vector3(-step.x, step.y, -step.z);
            benchmark::DoNotOptimize(walkers[i]->Move(step));
        }
    }
    // The stage took its count before the walkers were created, so the 25 controllers are added
    // here.
    state.counters["colliders"] = stage.colliders + 25;
}
BENCHMARK(BM_ControllerMoves25)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
