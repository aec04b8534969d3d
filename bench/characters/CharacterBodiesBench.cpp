// What 25 walking characters cost a frame: each body's move on the stage (run ability, jump
// ability, controller move, ground state, turning) plus its attention and visibility updates, on
// a 64 x 64 stage with boundary and inner walls. The frame budget holds it to 0.5 ms.
#include <benchmark/benchmark.h>

#include "bench/common/BenchStage.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Phys = Platform::Physics;
namespace Battle = Orvik::Battle;

// Builds a walled stage of characters once, then times rounds in which the bodies are moved
// directly. Stage owns the engine, the scene and the walkers, each of which pairs a body with the
// input that steers it. The timed loop calls the bodies' own methods and runs no engine frame, so
// physics steps and component updates are not in the figure. The fixed random seed gives the same
// layout on each run of one build.
constexpr float kStage = 64;
constexpr int kCharacters = 25;

GameObject* Box(const Vector3& position, const Vector3& size, float yaw = 0) {
    return Orvik::Bench::BenchBox(position, size, yaw);
}

struct Walker {
    Battle::SurvivorCharacterBody* body = nullptr;
    std::unique_ptr<Battle::InGameCharacterInput> input;
};

struct Stage {
    // Made before the constructor body creates its objects, and declared ahead of the walkers so
    // that it outlives their inputs.
    std::unique_ptr<Platform::Core::Engine> engine = std::make_unique<Platform::Core::Engine>();
    std::vector<Walker> walkers;

    Stage() {
        std::mt19937 rng(11);
        // From -29 to 29, which keeps centres clear of the boundary walls at 32.
        std::uniform_real_distribution<float> pos(-kStage / 2 + 3, kStage / 2 - 3);
        std::uniform_real_distribution<float> unit(0, 1);
        Box({0, -0.5f, 0}, {kStage, 1, kStage});
        for (int side = 0; side < 4; ++side) {
            bool alongX = side < 2;
            // Sides 0 and 1 run along x at z = -32 and 32; sides 2 and 3 run along z at x = -32
            // and 32.
            float offset = (side % 2 ? 1 : -1) * kStage / 2;
            Box(alongX ? Vector3(0, 2, offset) : Vector3(offset, 2, 0), alongX ? Vector3(kStage, 4, 1) : Vector3(1, 4, kStage));
        }
        for (int i = 0; i < 40; ++i) Box({pos(rng), 1.5f, pos(rng)}, {4 + unit(rng) * 6, 3, 0.5f}, unit(rng) * 180);
        for (int i = 0; i < kCharacters; ++i) {
            auto* go = GameObject::Create("Character");
            go->SetLayer(LayerMask::Character);
            go->transform()->SetPosition({pos(rng), 0.1f, pos(rng)});
            auto* character = go->AddComponent<Battle::CharacterBehaviour>();
            character->characterController = go->AddComponent<Phys::CharacterController>();
            character->navMeshAgent = go->AddComponent<Platform::Navigation::NavMeshAgent>();
            character->navMeshAgent->SetEnabled(false);
            auto* composition = go->AddComponent<Battle::CharacterComposition>();
            character->composition = composition;
            composition->Attach(*character);
            auto* body = GameObject::Create("Body", go->transform())->AddComponent<Battle::SurvivorCharacterBody>();
            body->navMeshAgentTypeName = "Humanoid";
            composition->SetBody(body);
            // The load is not awaited here; the two frames at the end of the constructor run
            // before any timing starts.
            composition->LoadBody({}).Forget();
            body->SetMovement(Battle::CharacterMovement::Run);
            Walker walker{body, std::make_unique<Battle::InGameCharacterInput>(character)};
            walker.input->LStickY = 1;
            walker.input->Yaw = unit(rng) * 360;
            walkers.push_back(std::move(walker));
        }
        engine->RunFrames(2);
    }
};

void BM_WalkingCharacters25(benchmark::State& state) {
    Stage stage;
    const float dt = 0.02f;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (auto& walker : stage.walkers) {
            // Wander: the aim swings slowly, so the walkers meet the walls and each other.
            walker.input->Yaw += (frame / 50) % 2 ? 3.0f : -2.0f;
            walker.body->Move(*walker.input, Vector3::up(), 0, dt);
            walker.body->UpdateAttentionLevel(dt);
            walker.body->UpdateVisibility();
        }
    }
    state.counters["characters"] = kCharacters;
}
// One iteration moves all 25 characters, so the reported time compares directly with 500 µs;
// nothing here fails a slower run.
BENCHMARK(BM_WalkingCharacters25)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
