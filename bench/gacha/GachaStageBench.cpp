// What the staged draw costs a frame: a ten-item show (a reveal of the shipped killer skin with its
// two bodies, near and far, for every item, each between its open and pose timelines from the
// shipped stage timelines) against an empty frame of the same engine. The frame budget holds the
// stage's own updates to 0.5 ms a frame; the "stage_us" counter is that difference.
#include <benchmark/benchmark.h>

#include "bench/common/BenchEngine.h"
#include "bench/common/BenchSmoke.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AddressablesSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/data/Enum.h"
#include "src/gacha/stage/GachaStageItemCapsulesView.h"
#include "src/gacha/stage/GachaStagePickupView.h"
#include "src/gacha/stage/GachaTimelineDirector.h"
#include "src/gacha/stage/GachaTimelineJson.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/network/BodyTemplates.h"
#include "src/sound/SoundRoot.h"

namespace {

using Platform::Core::GameObject;
using namespace Orvik::GachaStage;

// Measures the same engine twice, first with the stage idle and then with the show running, and
// reports the difference. Stage builds the scene over the shipped assets, with one timeline player
// per state that the director looks up. Show is a coroutine that moves on as engine frames
// complete the tasks it awaits, so running frames is all the measuring loops do. The idle frames
// must come first, because the show never ends once started.
constexpr const char* kOnibiSkin = "9b325017-8628-4a66-a5d5-88772e25f18d";
constexpr const char* kTimelines = "Assets/Orvik/Timelines/GachaStage/";

template <class T>
T Await(Platform::Core::Engine& engine, Platform::Async::Task<T> task) {
    // The task advances as the engine runs, so frames are run until it completes; the limit keeps
    // a stuck task from looping forever.
    engine.RunUntil([&] { return task.IsCompleted(); }, 100'000);
    return task.GetResult();
}

struct Stage {
    std::unique_ptr<Platform::Core::Engine> engine;
    GachaTimelineDirector* director = nullptr;
    GachaStagePickupView* pickup = nullptr;
    GachaStagePickupView::Model model;
    Platform::Async::Task<> show;
    int shows = 0;

    // The engine comes first, since the objects and loads below need it, and the registrations
    // come before the timelines are loaded.
    Stage() {
        engine = Orvik::Bench::BenchShippedEngine("bench-gacha");
        Platform::Animation::AnimationAssets::EnsureRegistered();
        Orvik::Network::BodyTemplates::Register();
        Orvik::Battle::BodyKindBuilders::Install();
        GachaTimelineJson::EnsureRegistered();
        GameObject::Create("SoundRoot")->AddComponent<Orvik::Sound::SoundRoot>();

        auto* row = GameObject::Create("Capsules")->AddComponent<GachaStageItemCapsulesView>();
        for (int i = 0; i < 10; ++i) {
            auto* capsule = GameObject::Create("Capsule" + std::to_string(i));
            capsule->transform()->SetParent(row->transform(), false);
            row->views.emplace_back(capsule->AddComponent<GachaStageItemCapsuleView>());
        }
        row->Configure(std::vector<GachaStageItemLevel>(10, GachaStageItemLevel::SSR));
        pickup = GameObject::Create("Pickup")->AddComponent<GachaStagePickupView>();
        pickup->characterModelPlaceholderSettings.defaultPlaceholder = {GameObject::Create("Near"), GameObject::Create("Far")};
        director = GameObject::Create("Director")->AddComponent<GachaTimelineDirector>();
        // The state's name is also the last part of its timeline's address, so renaming a state
        // without its asset breaks the load.
        for (const auto& [state, name] : EnumEntries(GachaTimelineState{})) {
            auto* player = GameObject::Create(std::string(name))->AddComponent<Platform::Timeline::PlayableDirector>();
            // No timeline starts by itself, which keeps the idle frames free of stage work until
            // the show begins.
            player->playOnAwake = false;
            player->playableAsset = Platform::Assets::Addressables::LoadAssetImmediate<Platform::Timeline::TimelineAsset>(kTimelines + std::string(name));
            // The names Capsule0 to Capsule9 are the keys the objects are bound under, so they
            // must match those the timelines use.
            for (int i = 0; i < 10; ++i) player->SetReferenceValue("Capsule" + std::to_string(i), row->views[i]->gameObject());
            player->SetReferenceValue("PickupView", pickup->gameObject());
            director->gachaTimelineDictionary[state] = player;
        }
        auto skins = std::make_shared<Orvik::MasterData::CharacterSkinMasterDataRepository>();
        const auto skin = Await(*engine, skins->Get(kOnibiSkin));
        model.ItemLevel = GachaStageItemLevel::SSR;
        model.MainCharacterModelTemplate = skin->ImmortalKillerBodyTemplateAsset();
        model.SubCharacterModelTemplate = skin->BodyTemplateAsset();
        model.CharacterRole = Orvik::MasterData::InGameCharacterRole::Killer;
        engine->RunFrames(2);
    }
    void StartShow() { show = Show(); }
    // The engine is released by hand, because members are destroyed only after this body and its
    // objects should go while the registrations still stand. Those are then undone in the reverse
    // of their order in the constructor, and the addressables go back to default settings.
    ~Stage() {
        engine.reset();
        Orvik::Battle::BodyKindBuilders::Uninstall();
        Orvik::Network::BodyTemplates::Unregister();
        Platform::Assets::Addressables::Configure({});
    }

    // Ten reveals, then again from the start.
    Platform::Async::Task<> Show() {
        // There is no exit: when measuring stops, the coroutine is left waiting wherever it was.
        for (;;) {
            auto pop = director->Play(GachaTimelineState::PlayingStageResult);
            co_await pop;
            for (int i = 0; i < 10; ++i) {
                auto open = director->Play(GachaTimelineState::Open3);
                co_await open;
                // The pose timeline starts only after this task completes, so the time a reveal
                // takes to set up its model counts as part of the show.
                auto configure = pickup->Configure(model);
                co_await configure;
                auto pose = director->Play(GachaTimelineState::PickUp);
                co_await pose;
            }
            // Reached after the tenth pose, so a show cut short is not counted.
            ++shows;
        }
    }
};

// Times just the frame, on its own clock, so the result can be set against the idle frames
// measured the same way. With no iterations it returns 0 instead of dividing by zero.
double MeanFrameMicros(Stage& stage, benchmark::State& state) {
    double total = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.engine->RunFrames(1);
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    return frames ? total / static_cast<double>(frames) : 0;
}

void BM_GachaStageTenItemShow(benchmark::State& state) {
    Stage stage;
    // The same engine's frame with the stage idle, measured first in the same run.
    const auto emptyFrames = Orvik::Bench::BenchCount(600, 3);
    double emptyMicros = 0;
    for (std::int64_t i = 0; i < emptyFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        stage.engine->RunFrames(1);
        emptyMicros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    emptyMicros /= static_cast<double>(emptyFrames);
    stage.StartShow();
    const double showMicros = MeanFrameMicros(stage, state);
    state.counters["empty_us"] = emptyMicros;
    state.counters["show_us"] = showMicros;
    state.counters["stage_us"] = showMicros - emptyMicros;
    // With 120 µs empty and 430 µs in the show, the stage costs 310 µs and this reads 1; at 700 µs
    // it costs 580 and reads 0. It is a counter only and does not fail the benchmark.
    state.counters["within_budget"] = showMicros - emptyMicros <= 500.0 ? 1 : 0;
    // At 0 the figures cover just part of a first show, not all ten reveals.
    state.counters["shows"] = stage.shows;
}
// The Time column holds the whole frame, engine included; the stage's share is in the counters.
// The three seconds are real time, not clock time.
BENCHMARK(BM_GachaStageTenItemShow)->Unit(benchmark::kMicrosecond)->MinTime(Orvik::Bench::BenchMinTime(3.0));

}  // namespace

BENCHMARK_MAIN();
