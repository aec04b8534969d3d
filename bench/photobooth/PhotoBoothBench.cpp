// What booths cost a frame: each a 512 x 300 stage ("Gacha", the shipped template) showing the
// shipped killer and its immortal form, drawn by its camera into its texture every frame, with the
// rest of the engine's frame. The frame budget holds one booth to 0.5 ms and three to 1.5 ms.
#include <benchmark/benchmark.h>

#include "bench/common/BenchEngine.h"
#include "bench/common/BenchSmoke.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AddressablesSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/characters/photobooth/PhotoBoothAdjustPosition.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/photobooth/PhotoBoothTemplates.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/network/BodyTemplates.h"
#include "src/sound/SoundRoot.h"

namespace {

using Platform::Core::GameObject;
namespace PhotoBooth = Orvik::PhotoBooth;

// The character looked up in the master data. Its entry must have an immortal form, since the
// constructor dereferences that without a test.
constexpr const char* kOnibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";

// Turns an asynchronous call into a blocking one by running the engine until the task completes,
// as loading moves on only while the engine runs. The limit bounds the wait. For setup only:
// inside the timed loop it would add frames of its own.
template <class T>
T Await(Platform::Core::Engine& engine, Platform::Async::Task<T> task) {
    engine.RunUntil([&] { return task.IsCompleted(); }, 100'000);
    return task.GetResult();
}

struct Booths {
    std::unique_ptr<Platform::Core::Engine> engine;
    Platform::DI::DiContainer container;
    std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> factory;

    explicit Booths(int count) {
        engine = Orvik::Bench::BenchShippedEngine("bench-photobooth");
        // These registrations come before the factory and the killer are used, because the booth
        // and its bodies are created from what they register.
        Platform::Animation::AnimationAssets::EnsureRegistered();
        Orvik::Network::BodyTemplates::Register();
        Orvik::Battle::BodyKindBuilders::Install();
        PhotoBooth::PhotoBoothTemplates::Register();
        auto* installer = GameObject::Create("PhotoBoothInstaller")->AddComponent<PhotoBooth::PhotoBoothInstaller>();
        // The reference has to be set before Install, which hands the installer over to the
        // container.
        installer->photoBoothTemplateAssetReference = Platform::Assets::AssetReference(PhotoBooth::PhotoBoothTemplates::PhotoBoothAddress);
        container.Install(*installer);
        factory = container.Resolve<PhotoBooth::PhotoBoothInstaller::AsyncFactory>();
        // The bodies' sound sources register with it, as in the client.
        GameObject::Create("SoundRoot")->AddComponent<Orvik::Sound::SoundRoot>();

        auto characters = std::make_shared<Orvik::MasterData::CharacterMasterDataRepository>();
        const auto killer = Await(*engine, characters->Get(kOnibi));
        // Booths take the three positions in turn: a run with one uses the skin selection offset,
        // a run with three uses each once.
        const float offsets[] = {PhotoBooth::PhotoBoothAdjustPosition::CharacterSkinSelect, PhotoBooth::PhotoBoothAdjustPosition::BattlePass,
                                 PhotoBooth::PhotoBoothAdjustPosition::PlayerProfile};
        for (int i = 0; i < count; ++i) {
            auto* booth = Await(*engine, factory->Create());
            // Each booth gets an image of its own, so none shares a target with another.
            auto* shot = GameObject::Create("Shot");
            shot->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({512.0f, 300.0f});
            booth->SetRenderTarget(shot->AddComponent<Platform::UI::RawImage>(), 0.0f);
            booth->AdjustBoothPosition(offsets[i % 3]);
            // Waits for both bodies before the next booth is begun, so that loading them stays out
            // of the measured frames.
            Await(*engine, booth->LoadKiller(killer->BodyTemplateAsset(), killer->ImmortalKillerMasterData()->BodyTemplateAsset(), "Gacha",
                                             PhotoBooth::PhotoBoothPosition::MortalKiller, PhotoBooth::PhotoBoothPosition::ImmortalKiller));
        }
        // Lets the finished booths go through two frames before timing starts, so first-frame work
        // is not measured.
        engine->RunFrames(2);
    }
    ~Booths() {
        // The factory is released before the engine, and the registrations are undone only after
        // the engine is gone, in the reverse of the order they were made.
        factory.reset();
        engine.reset();
        PhotoBooth::PhotoBoothTemplates::Unregister();
        Orvik::Battle::BodyKindBuilders::Uninstall();
        Orvik::Network::BodyTemplates::Unregister();
        Platform::Assets::Addressables::Configure({});
    }
};

void BM_PhotoBoothFrames(benchmark::State& state) {
    Booths booths(static_cast<int>(state.range(0)));
    // An iteration is one whole engine frame, booths and everything else included.
    for (auto _ : state) booths.engine->RunFrames(1);
    state.counters["booths"] = static_cast<double>(state.range(0));
}
// The part of the frame that does not depend on booths is in both figures, so their difference
// halved is the cost of one more booth: 0.9 ms and 1.7 ms would mean 0.4 ms each.
BENCHMARK(BM_PhotoBoothFrames)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(Orvik::Bench::BenchMinTime(1.0));

}  // namespace

BENCHMARK_MAIN();
