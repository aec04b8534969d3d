// One frame of the battle HUD as the battle scene builds it, with every view it places: the input
// view with its movement stick and inventory panel, the survivors view with five items (icons, HP
// gauges, state icons, sub gauges) following their characters, the progress panels, 20 tracker
// markers (half of them behind the camera), the ticker with a notice every second, the overlays
// attached to the local survivor and the camera organizer with its cover. The survivors lose and
// regain HP in turn, so the items, their gauges and the overlays have work. The frame's budget for
// all of it is 250 µs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/common/BenchBudget.h"
#include "bench/common/BenchEngine.h"
#include "platform/assets/Addressables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameTicker.h"
#include "src/battle/hud/widgets/TickType.h"
#include "src/battle/world/Trackable.h"
#include "src/masterdata/InGameCharacterRole.h"
#include "src/repositories/OptionSettingRepository.h"

namespace {

using Platform::Core::GameObject;

constexpr double HudBenchBudgetMicroseconds = 250.0;

void BM_HudFrame(benchmark::State& state) {
    const auto dir = Orvik::Bench::BenchTempDir("orvik-bench-hud");
    // The HUD's own templates (the survivors' camera among them), as the shipped catalog lists them.
    nlohmann::json catalog = {{"catalogId", "OrvikBenchHud"}, {"assets", nlohmann::json::array()}};
    for (const auto& address : Orvik::Battle::InGameHudTemplates::Addresses())
        catalog["assets"].push_back({{"address", address}, {"type", "GameObject"}});
    auto engine = Orvik::Bench::BenchCatalogEngine(dir, catalog.dump());
    Orvik::Battle::InGameHudTemplates::Register();
    auto optionRepository = std::make_shared<Orvik::Repository::OptionSettingRepository>("BenchHudOption", nullptr);
    optionRepository->Set({});

    GameObject::Create("CameraOrganizer")->AddComponent<Orvik::Battle::CameraOrganizer>();
    auto* root = GameObject::Create("BenchHudRoot");
    auto* canvas = GameObject::Create("BenchHudCanvas", root->transform());
    canvas->AddComponent<Platform::UI::RectTransform>();
    canvas->AddComponent<Platform::UI::Canvas>();
    auto* presenter = Orvik::Battle::InGameHudBuilder::Build(root->transform(), canvas->transform());
    presenter->Inject(Orvik::Battle::CameraOrganizer::Instance(), nullptr, optionRepository, nullptr, nullptr);
    engine->RunFrames(2);

    std::vector<Orvik::Battle::CharacterBehaviour*> survivors;
    for (int i = 0; i < 5; ++i) {
        auto* character = GameObject::Create("BenchSurvivor" + std::to_string(i))->AddComponent<Orvik::Battle::CharacterBehaviour>();
        character->CharacterRole = Orvik::MasterData::InGameCharacterRole::Survivor;
        character->SetMaxHp(6);
        character->SetGhostHp(6);
        character->SetPlayerName("Survivor" + std::to_string(i));
        character->DefaultCameraTemplateAsset = Platform::Assets::AssetReference("Assets/Orvik/Cameras/Survivor");
        character->transform()->SetPosition({static_cast<float>(i) * 3.0f, 0.0f, 10.0f});
        survivors.push_back(character);
    }
    engine->RunFrames(1);
    for (auto* survivor : survivors) presenter->OnSurvivorJoin(survivor);
    presenter->Show();
    presenter->OnLocalControlCharacterChanged(survivors[0]);
    auto* ring = Orvik::Battle::RingCircle::Instance();
    ring->SetOriginCharacterTransform(survivors[0]);
    for (int i = 0; i < 20; ++i) {
        auto* target = GameObject::Create("BenchTrackable" + std::to_string(i));
        // Half in front of the camera, half behind it.
        const float z = (i % 2 == 0 ? 20.0f : -20.0f);
        target->transform()->SetPosition({static_cast<float>(i - 10) * 2.0f, 1.0f, z});
        auto* trackable = target->AddComponent<Orvik::Battle::Trackable>();
        trackable->type = Orvik::Battle::TrackerType::Treasure;
        trackable->IgnoredRole = true;
        trackable->IgnoredDistance = true;
    }
    engine->RunFrames(120);
    if (ring->RegisteredCount() != 20) state.SkipWithError("the trackers did not register");

    auto* ticker = presenter->ticker.get();
    std::int64_t frame = 0;
    double spent = 0.0;
    for (auto _ : state) {
        ++frame;
        if (frame % 60 == 0) ticker->Tick("Bench notice " + std::to_string(frame), Orvik::Battle::TickType::OnPickFail);
        if (frame % 30 == 0) {
            auto* survivor = survivors[static_cast<std::size_t>((frame / 30) % 5)];
            survivor->SetGhostHp(survivor->GhostHp() > 2 ? survivor->GhostHp() - 1 : 6);
        }
        const auto start = std::chrono::steady_clock::now();
        engine->RunFrames(1);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Orvik::Bench::BenchOverBudget(state, HudBenchBudgetMicroseconds, spent, state.iterations());
    engine.reset();
    Orvik::Battle::InGameHudTemplates::Unregister();
    Platform::Assets::Addressables::Configure({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
