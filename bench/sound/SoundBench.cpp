// The sound root's per-frame step (queue tick, category volume push, due releases) and a whole frame,
// with 100 sources live and playing. Release build, one core; the step should stay within 50 µs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/SoundSource.h"

using namespace Platform::Core;

namespace {

constexpr int kSources = 100;

using Clock = std::chrono::steady_clock;

// Opens the root's frame step to the benchmark.
class SteppedSoundRoot : public Orvik::Sound::SoundRoot {
public:
    // Republishes the inherited Update under a public name, so the benchmark can run the root's
    // step without the rest of the frame.
    void Step() { Update(); }
};

// Owns a temporary asset folder and an engine whose sources all play one looping cue. The
// constructor returns only once each source has loaded; otherwise it aborts the process, so no
// timing is taken on a half-built scene.
struct SoundScene {
    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
    SteppedSoundRoot* root = nullptr;
    std::vector<Orvik::Sound::SoundSource*> sources;

    SoundScene() {
        Debug::SetConsoleEnabled(false);
        // mkdtemp overwrites the six X characters in place, so the path is held in a writable
        // string and copied to folder only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvik-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        std::filesystem::create_directories(folder / "Sound");
        // The loop flag keeps the cue sounding however many frames are measured. Each ofstream is
        // a temporary that closes at the end of its statement, so the files are complete before
        // anything loads them.
        std::ofstream(folder / "Sound" / "Bench.json") << R"({"cues": [{"id": 1, "name": "Hum", "category": "Sfx", "length": 1, "loop": true}]})";
        std::ofstream(folder / "AddressableCatalog.json")
            << R"({"catalogId": "SoundBench", "assets": [{"address": "Sound/Bench.acb", "type": "CueSheet", "file": "Sound/Bench.json"}]})";
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = folder.string();
        Platform::Assets::Addressables::Configure(settings);
        Platform::Audio::CueSheet::EnsureRegistered();

        EngineOptions options;
        options.clock = std::make_shared<ManualClock>(1.0 / 60.0);
        options.dataDir = folder.string();
        engine = std::make_unique<Engine>(options);
        root = GameObject::Create("SoundRoot")->AddComponent<SteppedSoundRoot>();
        engine->RunFrames(3);
        Orvik::Sound::Listener::GetOrCreate(Orvik::Sound::SoundLayer("World")).Forget();
        // The address matches the catalog entry and the cue name matches the JSON above. One
        // master is shared by all the sources.
        auto master = std::make_shared<Orvik::Sound::SoundMasterData>("bench", "Sound/Bench.acb", 1, "Hum");
        for (int i = 0; i < kSources; ++i) {
            auto* source = GameObject::Create("Source" + std::to_string(i))->AddComponent<Orvik::Sound::SoundSource>();
            source->layer = Orvik::Sound::SoundLayer("World");
            source->soundMasterData = master;
            source->playOnCreation = true;
            sources.push_back(source);
        }
        // Loading and listener creation finish over several frames, so frames are run until both
        // are ready for every source.
        engine->RunUntil([&] {
            for (auto* source : sources)
                if (!source->Loaded() || !source->CurrentListener()) return false;
            return true;
        }, 600);
        for (auto* source : sources)
            if (!source->Loaded()) std::abort();
    }
    // The engine goes first, while its asset settings and files still exist. The error_code
    // overload keeps a failed delete from throwing out of the destructor.
    ~SoundScene() {
        engine.reset();
        Platform::Assets::Addressables::Configure({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void RootStep(benchmark::State& state) {
    SoundScene scene;
    // Step is called here from outside a frame, unlike RunFrame below. Declared after scene, the
    // scope ends before the engine is destroyed.
    EngineScope scope(*scene.engine);
    auto start = Clock::now();
    for (auto _ : state) scene.root->Step();
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    state.counters["us_per_frame"] = us / static_cast<double>(state.iterations());
    // Reports 1 or 0 and does not fail the run. For example, 4,000 µs over 100 iterations is 40
    // µs, which gives 1; exactly 50 also passes.
    state.counters["within_50us"] = us / static_cast<double>(state.iterations()) <= 50.0 ? 1 : 0;
}

void FrameWithSources(benchmark::State& state) {
    SoundScene scene;
    auto start = Clock::now();
    for (auto _ : state) scene.engine->RunFrame();
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    state.counters["us_per_frame"] = us / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(RootStep);
BENCHMARK(FrameWithSources);
BENCHMARK_MAIN();
