// What the mobs' brains cost, in Release: 20 mob brains running the shipped mob tree at level of
// detail 0 beside a killer and a survivor on a walled 64 x 64 stage. One measured tick is an
// engine frame of 0.05 s, in which every brain ticks its tree once and updates its character as
// often as its interval asks; the same world with the brains stopped is measured first and taken
// off, so what remains is the brains' tree and character updates. Budget: 200 µs a tick for all
// 20. A run over budget is reported as an error.
#include <benchmark/benchmark.h>

#include "bench/common/BenchBudget.h"
#include "bench/common/BenchStage.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/behaviortree/TreeComponent.h"
#include "platform/behaviortree/TreeReader.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/assembly/BrainTemplates.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"

namespace {

using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
namespace Battle = Orvik::Battle;
using Role = Battle::InGameCharacterRole;

constexpr float kStage = 64;
constexpr double kTick = 0.05;

std::string AiBenchRead(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Arena {
    std::shared_ptr<Platform::Core::ManualClock> clock = std::make_shared<Platform::Core::ManualClock>(kTick);
    std::unique_ptr<Platform::Core::Engine> engine;
    Battle::GameEnvironment* environment = nullptr;
    std::vector<Battle::CharacterBrain*> brains;

    Arena() {
        Platform::Core::EngineOptions options;
        options.clock = clock;
        engine = std::make_unique<Platform::Core::Engine>(options);
        Battle::BehaviorTreeTasks::Register();
        const auto assets = Platform::Resources::Resources::Root();
        const auto brainFile = Battle::BrainTemplates::Load(assets + "/Brains/Mobs/Wanderer/Brain.json");
        std::shared_ptr<const Platform::BehaviorTree::TreeAsset> tree =
            Platform::BehaviorTree::TreeReader::Parse(AiBenchRead(assets + "/Brains/Trees/MobTree.json"));
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        Orvik::Bench::BenchBox({0, -0.5f, 0}, {kStage, 1, kStage});
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kStage / 2 + 4, kStage / 2 - 4);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int i = 0; i < 12; ++i) Orvik::Bench::BenchBox({pos(rng), 1.5f, pos(rng)}, {4 + unit(rng) * 6, 3, 0.5f}, unit(rng) * 180);
        std::vector<Battle::CharacterBehaviour*> characters;
        std::vector<Role> roles{Role::Killer, Role::Survivor};
        roles.insert(roles.end(), 20, Role::Mob);
        for (Role role : roles) {
            auto* go = GameObject::Create("Character");
            go->SetLayer(LayerMask::Character);
            go->transform()->SetPosition({pos(rng), 0.1f, pos(rng)});
            go->transform()->SetRotation(Quaternion::Euler(0, unit(rng) * 360, 0));
            auto* character = go->AddComponent<Battle::CharacterBehaviour>();
            character->CharacterRole = role;
            character->SetMaxHp(10);
            character->SetActualHp(10);
            auto* body = Orvik::Bench::BenchCharacterBody(character, [](Battle::SurvivorCharacterBody& fields) {
                fields.eyeFieldOfView->maxDistance = 20.0f;
                fields.earFieldOfView->maxDistance = 15.0f;
            });
            Orvik::Bench::BenchFinishBody(character, body);
            environment->Register(character);
            characters.push_back(character);
        }
        engine->RunFrames(2);
        for (auto* character : characters) {
            character->SetInitialized(true);
            if (!character->IsMob()) continue;
            auto* object = GameObject::Create("Brain", character->transform());
            auto* brain = object->AddComponent<Battle::CharacterBrain>();
            brain->mood = Battle::Mood(brainFile.mood);
            brain->moodOnAttackedScore = brainFile.moodOnAttackedScore;
            brain->moodOnTargetNotFoundScore = brainFile.moodOnTargetNotFoundScore;
            brain->moodOnTargetFoundScore = brainFile.moodOnTargetFoundScore;
            object->AddComponent<Platform::BehaviorTree::TreeComponent>()->SetAsset(tree);
            brain->Attach(character);
            brains.push_back(brain);
        }
        engine->RunFrames(2);
    }

    void Think(bool on) {
        for (auto* brain : brains) on ? brain->StartThinking() : brain->StopThinking();
        // One queued job a fixed step; the trees warm up (first searches, patrol points) meanwhile.
        engine->RunFrames(40);
    }

    // Seconds spent on `frames` frames of one tick each.
    double Run(int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) engine->RunFrames(1);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_TwentyMobBrainsInOneTick(benchmark::State& state) {
    Arena arena;
    const auto frames = static_cast<int>(Orvik::Bench::BenchCount(400));
    arena.Think(false);
    const double without = arena.Run(frames);
    arena.Think(true);
    int thinking = 0;
    for (auto* brain : arena.brains) thinking += brain->Thinking() ? 1 : 0;
    double with = 0;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        with += arena.Run(1);
        ++ticks;
    }
    const double each = (with / static_cast<double>(ticks) - without / frames) * 1e6;
    state.counters["thinking"] = thinking;
    state.counters["brains_us_per_tick"] = each;
    if (thinking != 20) state.SkipWithError("not every brain thinks");
    else Orvik::Bench::BenchOverBudgetEach(state, 200.0, each);
}
BENCHMARK(BM_TwentyMobBrainsInOneTick)->Unit(benchmark::kMicrosecond)->Iterations(Orvik::Bench::BenchCount(400));

}  // namespace

BENCHMARK_MAIN();
