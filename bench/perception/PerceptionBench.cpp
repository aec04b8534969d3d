// What a battle's senses cost a fixed step: the sensor and the eye of 25 characters (a locally
// driven killer, 4 survivors, 20 mobs) wandering a 64 x 64 stage with walls and stage objects.
// One iteration is one fixed step of 0.02 s; 500 of them are 10 s of game time, so every sensor
// task has run many times. The budget is 0.2 ms a step on average, in Release.
#include <benchmark/benchmark.h>

#include "bench/common/BenchEngine.h"
#include "bench/common/BenchSmoke.h"
#include "bench/common/BenchStage.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Component.h"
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
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/TpsCamera.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/battle/world/IHighlightable.h"

namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Phys = Platform::Physics;
namespace Battle = Orvik::Battle;
using Role = Battle::InGameCharacterRole;

constexpr float kStage = 64;
constexpr float kStep = 0.02f;
constexpr int kStepsOf10Seconds = 500;
constexpr const char* kCameraAddress = "Bench/PerceptionCamera";
// The catalog entry pairs this guid with kCameraAddress, so an asset reference made from the guid
// leads to the factory registered under that address.
constexpr const char* kCameraGuid = "00000000000000000000000000000001";

GameObject* Box(const Vector3& position, const Vector3& size, float yaw = 0) {
    return Orvik::Bench::BenchBox(position, size, yaw);
}

// A door the killer side may open and light up.
class Door : public Platform::Core::Behaviour, public Battle::IContextualActionTarget, public Battle::IHighlightable {
public:
    std::string ActionName() const override { return "Open"; }
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const Battle::CharacterBehaviour*) const override { return true; }
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }
    // Only records the request; nothing is drawn, so highlighting costs the benchmark next to
    // nothing.
    void EnableHighlight(bool value) override { lit = value; }
    Platform::Core::Transform* GetTransform() const override { return transform(); }
    bool lit = false;
};

// One character with what the timed calls need, plus the circle it walks. Centre, radius and phase
// are drawn once, and Place works out each position from them and the time, so no error builds up
// over a run.
struct Sensing {
    Battle::CharacterBehaviour* character = nullptr;
    Battle::CharacterEye* eye = nullptr;
    Platform::Core::Transform* camera = nullptr;  // each character's own view, behind its eye
    Vector3 centre;
    float radius = 0;
    float phase = 0;
};

struct Stage {
    // Declared first so that the path exists when the constructor hands it to the engine.
    std::filesystem::path dir = Orvik::Bench::BenchTempDir("orvik-bench-perception");
    std::unique_ptr<Platform::Core::Engine> engine;
    Battle::CameraOrganizer* cameras = nullptr;
    Platform::Core::Transform* liveCamera = nullptr;  // the organizer's camera, moved onto the killer's view
    std::vector<Sensing> characters;

    Stage() {
        // The organizer's live camera comes from a template, as a battle's does.
        nlohmann::json catalog = {{"catalogId", "OrvikBenchPerception"},
                                  {"assets", {{{"address", kCameraAddress}, {"guid", kCameraGuid}, {"type", "GameObject"}}}}};
        engine = Orvik::Bench::BenchCatalogEngine(dir, catalog.dump(), kStep);
        // Must be registered before Transit below, which asks for the camera by its guid.
        Platform::Assets::TemplateRegistry::Register(kCameraAddress, [] {
            auto root = GameObject::CreateTemplate("Camera");
            root->AddComponent<Battle::TpsCamera>();
            return root;
        });
        // One generator feeds the walls, doors and characters in turn, so another draw anywhere
        // moves all that follows. C++ leaves the order of evaluating function arguments open, so
        // where one call draws in several arguments, as for the walls, the layout can differ
        // between compilers.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kStage / 2 + 4, kStage / 2 - 4);
        std::uniform_real_distribution<float> unit(0, 1);
        auto* environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        cameras = GameObject::Create("Cameras")->AddComponent<Battle::CameraOrganizer>();
        cameras->Transit(Platform::Assets::AssetReference(kCameraGuid), Battle::CameraOrganizer::BaseCameraPriority);
        // The camera loads while frames run. The wait is limited, so current() can still be null
        // afterwards; Place and the benchmark both test for that.
        engine->RunUntil([&] { return cameras->current() != nullptr; }, 600);
        liveCamera = cameras->current();
        // The floor is 1 thick and centred at -0.5, which puts its top at height 0.
        Box({0, -0.5f, 0}, {kStage, 1, kStage});
        // Sides 0 and 1 run along x at z = -32 and 32; sides 2 and 3 run along z at x = -32 and
        // 32.
        for (int side = 0; side < 4; ++side) {
            bool alongX = side < 2;
            float offset = (side % 2 ? 1 : -1) * kStage / 2;
            Box(alongX ? Vector3(0, 2, offset) : Vector3(offset, 2, 0), alongX ? Vector3(kStage, 4, 1) : Vector3(1, 4, kStage));
        }
        for (int i = 0; i < 30; ++i) Box({pos(rng), 1.5f, pos(rng)}, {4 + unit(rng) * 6, 3, 0.5f}, unit(rng) * 180);
        for (int i = 0; i < 12; ++i) {
            auto* door = Box({pos(rng), 1, pos(rng)}, {1, 2, 0.2f});
            door->SetTag("Interactive");
            // A door has several interfaces, and the cast states that it is registered as
            // something to highlight.
            environment->Register(static_cast<Battle::IHighlightable*>(door->AddComponent<Door>()));
        }

        // The killer must stay first: Place and the target counter take characters.front() to be
        // it. With 4 survivors and 20 mobs the list comes to 25.
        std::vector<Role> roles{Role::Killer};
        for (int i = 0; i < 4; ++i) roles.push_back(Role::Survivor);
        for (int i = 0; i < 20; ++i) roles.push_back(Role::Mob);
        for (Role role : roles) {
            auto* go = GameObject::Create("Character");
            go->SetLayer(LayerMask::Character);
            auto* character = go->AddComponent<Battle::CharacterBehaviour>();
            character->CharacterRole = role;
            auto* body = Orvik::Bench::BenchCharacterBody(character);
            // The hit volume the eye's casts meet, as a body template has it.
            auto* hit = GameObject::Create("Hit", body->transform());
            hit->SetLayer(LayerMask::CharacterHit);
            // A box 1.8 high centred at 0.9 reaches from the body's origin up to 1.8.
            hit->transform()->SetLocalPosition({0, 0.9f, 0});
            hit->AddComponent<Phys::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
            Orvik::Bench::BenchFinishBody(character, body);
            // A child of the character's root, so it follows every move and turn Place makes, 2.1
            // up and 3 behind.
            auto* camera = GameObject::Create("View", go->transform());
            camera->transform()->SetLocalPosition({0, 2.1f, -3});
            character->characterEye = go->AddComponent<Battle::CharacterEye>();
            character->SetMaxHp(100);
            character->SetActualHp(100);
            character->SetControlEnabled(role == Role::Killer);
            environment->Register(character);
            // Inside braces the draws run from left to right: centre x, centre z, a radius from 2
            // to 8, then a phase of up to about a full turn.
            Sensing s{character, character->characterEye, camera->transform(), {pos(rng), 0.1f, pos(rng)},
                      2 + unit(rng) * 6, unit(rng) * 6.28f};
            characters.push_back(s);
        }
        // Puts everyone on their circles before the first frames, so those frames do not see 25
        // characters piled up at the origin.
        Place(0);
        engine->RunFrames(2);
    }

    // Each character walks its own circle, facing along it.
    void Place(float time) {
        for (auto& s : characters) {
            // At 0.4 radians a second a circle takes about 15.7 s. A radius of 2 gives a speed of
            // 0.8 units a second, a radius of 8 gives 3.2.
            float angle = s.phase + time * 0.4f;
            Vector3 p = s.centre + Vector3(std::cos(angle), 0, std::sin(angle)) * s.radius;
            s.character->transform()->SetPosition(p);
            // The factor turns radians into degrees. At angle 0 the character stands at +x of its
            // centre and heads for +z, which is yaw 0; a quarter turn later it heads for -x, yaw
            // -90.
            s.character->transform()->SetRotation(Quaternion::Euler(0, -angle * 57.29578f, 0));
        }
        // Has to come after the loop, because the killer's view only reaches its new place when
        // the killer's transform is set.
        if (liveCamera) {
            liveCamera->SetPosition(characters.front().camera->position());
            liveCamera->SetRotation(characters.front().camera->rotation());
        }
    }

    ~Stage() {
        // The engine is destroyed while the camera template and the catalog folder still exist;
        // the folder is deleted last.
        engine.reset();
        Platform::Assets::TemplateRegistry::Unregister(kCameraAddress);
        Platform::Assets::Addressables::Configure({});
        std::filesystem::remove_all(dir);
    }
};

void BM_SensorAndEyeOf25Characters(benchmark::State& state) {
    const auto parts = state.range(0);  // 0 both, 1 the sensors alone, 2 the eyes alone
    Stage stage;
    if (!stage.liveCamera) state.SkipWithError("the live camera did not load");
    float time = 0;
    int targetSteps = 0;
    int focusedSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // What was found, so that a run that finds nothing shows.
        if (stage.characters.front().character->Sensor()->HasPossessionTarget()) ++targetSteps;
        // Reads what the previous iteration's timed calls left, so the first pass sees the state
        // after setup and the last result is not counted. Up to 25 eyes can add to this in a step,
        // while the killer's target adds at most 1.
        for (auto& s : stage.characters)
            if (s.eye->HasFocusTarget()) ++focusedSteps;
        // The engine's own steps run with the characters not initialised, so that only the timed
        // calls below tick the sensors.
        for (auto& s : stage.characters) s.character->SetInitialized(false);
        // Advances by the length of a fixed step, so the walk depends on the number of iterations
        // and not on how fast the machine is.
        time += kStep;
        stage.Place(time);
        stage.engine->RunFrames(1);
        // Must follow the engine frame and precede the timed part, which ticks the sensors by
        // hand.
        for (auto& s : stage.characters) s.character->SetInitialized(true);
        state.ResumeTiming();
        for (auto& s : stage.characters) {
            // The tests exclude rather than select, so that 0 passes both: 1 skips the eye and 2
            // skips the sensor.
            if (parts != 2) s.character->Sensor()->FixedUpdate();
            if (parts != 1) s.eye->UpdateFocusWithCamera(s.character, s.camera, true);
        }
    }
    state.counters["characters"] = static_cast<double>(stage.characters.size());
    state.counters["killerTargetSteps"] = targetSteps;
    state.counters["focusedEyeSteps"] = focusedSteps;
}
// The iteration count is fixed so that all three variants cover the same stretch of game time and
// their counters compare. Each repetition calls the function again and builds a new stage from the
// same seed; only the aggregates are printed.
BENCHMARK(BM_SensorAndEyeOf25Characters)
    ->ArgName("parts")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(Orvik::Bench::BenchCount(kStepsOf10Seconds))
    ->Repetitions(Orvik::Bench::BenchRepetitions(3))
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
