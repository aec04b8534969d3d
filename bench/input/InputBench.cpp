// The input road of one battle frame on the shipped survivor layout (fifteen actions on gamepad,
// keyboard and mouse paths): the input system updates its controls, the layout computes its states, the input
// view copies its 25 flags, and the local character's record is packed as at the input poll.
// Half the frames press or release the space key, so presses and streams are part of the work.
// The frame's budget for all of it is 20 µs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/common/BenchEngine.h"

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/repositories/OptionSettingRepository.h"

namespace {

using Orvik::Battle::ButtonActionType;
using Orvik::UI::Input::ButtonInteractionType;
using Platform::Core::GameObject;

constexpr const char* kLayoutAddress = "Bench/Input/Layout";

// The shipped survivor layout: its fifteen actions on gamepad, keyboard and mouse paths.
std::shared_ptr<GameObject> BenchLayout() { return Orvik::Battle::VirtualPadTemplates::BuildLayout(Orvik::Battle::VirtualPadTemplates::Survivor); }

void BM_InputRoadFrame(benchmark::State& state) {
    const auto dir = Orvik::Bench::BenchTempDir("orvik-bench-input");
    nlohmann::json catalog = {{"catalogId", "OrvikBenchInput"},
                              {"assets", {{{"address", kLayoutAddress}, {"guid", "00000000000000000000000000000001"}, {"type", "GameObject"}}}}};
    auto engine = Orvik::Bench::BenchCatalogEngine(dir, catalog.dump());
    Platform::Assets::TemplateRegistry::Register(kLayoutAddress, BenchLayout);
    auto input = Platform::Input::ScriptedInputBackend::Install();
    input->GamepadConnect();

    Orvik::Repository::OptionSettingRepository optionRepository("BenchInputOption", nullptr);
    optionRepository.Set({});
    auto* system = GameObject::Create("InputSystem")->AddComponent<Orvik::Battle::InGameInputSystem>();
    system->Inject(&optionRepository);
    auto* view = GameObject::Create("InputView")->AddComponent<Orvik::Battle::InGameInputView>();
    auto registration = view->RegisterLayout("bench", Platform::Assets::AssetReference("00000000000000000000000000000001"));
    engine->RunUntil([&] { return registration.IsCompleted(); }, 600);
    view->SetLayout("bench");
    view->Show();
    engine->RunUntil([&] { return !view->LayoutChanging(); }, 600);
    auto* character = GameObject::Create("Character")->AddComponent<Orvik::Battle::CharacterBehaviour>();
    int jumps = 0;
    auto subscription = view->OnJumpPressed().Subscribe([&](auto) { ++jumps; });
    if (!view->CurrentInputButtons()) state.SkipWithError("the layout did not load");

    bool down = false;
    std::int64_t bits = 0;
    for (auto _ : state) {
        down = !down;
        if (down)
            input->KeyDown(Platform::Input::Key::Space);
        else
            input->KeyUp(Platform::Input::Key::Space);
        engine->RunFrames(1);
        const auto record = Orvik::Battle::NetworkCharacter::PackInput(*character, view);
        bits += static_cast<std::int64_t>(record.ButtonBits);
        benchmark::DoNotOptimize(bits);
    }
    state.counters["jumps"] = jumps;
    subscription->Dispose();
    engine.reset();
    Platform::Assets::TemplateRegistry::Unregister(kLayoutAddress);
    Platform::Assets::Addressables::Configure({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InputRoadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
