/*
 * Boots the scenario engine and holds the caller back until the start label can play.
 * LoadEngineAsync needs SetScenarios to have been called, finds its target through Engine, starts
 * the boot and then waits in turn for the engine, the label's data and the downloads. After the
 * first two waits it checks again that starter and engine still exist.
 */
#include "src/characters/story/StoryScenarioEngineStarter.h"

#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/ScenarioData.h"
#include "platform/scenario/ScenarioEngine.h"
#include "platform/scenes/SceneManager.h"

namespace Orvik::Characters {

using Platform::Core::Ref;
using Platform::Scenario::ScenarioEngine;

void StoryScenarioEngineStarter::RemapReferences(const Platform::Core::CloneMap& map) { engine = map.Map(engine.get()); }

ScenarioEngine* StoryScenarioEngineStarter::Engine() {
    // If the kept engine is destroyed, the Ref reads null and the next call searches the scenes
    // again.
    if (auto* authored = engine.get()) return authored;
    for (auto* scene : Platform::Scenes::SceneManager::LoadedScenes()) {
        if (!scene) continue;
        for (auto* root : scene->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<ScenarioEngine>(true)) {
                engine = found;
                return found;
            }
        }
    }
    return nullptr;
}

Platform::Async::Task<> StoryScenarioEngineStarter::LoadEngineAsync() {
    Ref<StoryScenarioEngineStarter> self(this);
    // Set before the checks below, so it stays true even when one of them throws: it tells that a
    // load was begun, not that it worked.
    isLoadStart = true;
    Ref<ScenarioEngine> target(Engine());
    if (!target) throw std::logic_error("No scenario engine to boot");
    if (!scenarios) throw std::logic_error("No scenario data to boot from");
    // Has to be set before the boot, which is started with this label in place; an empty string
    // leaves the engine's own label alone.
    if (!startScenario.empty()) target->startScenarioLabel = startScenario;
    if (auto* files = target->fileManager.get()) files->SetLoadType(Platform::Scenario::AssetFileLoadType::Local);
    target->BootFromExportData(scenarios, "");
    // Not cancellable: each wait ends when the engine is gone instead.
    auto loaded = Platform::Async::WaitUntil([target] { return !target || !target->IsLoading(); });
    co_await loaded;
    if (!self || !target) co_return;
    const auto label = target->StartLabel();
    // On a missing label the task ends normally after logging, so its end alone does not prove
    // that the label is ready.
    if (!scenarios->FindLabel(label)) {
        // Nothing would ever load; the engine ends such a start at once.
        Platform::Core::Debug::LogError("The scenario data has no start label \"" + label + "\"", this);
        co_return;
    }
    auto labelReady = Platform::Async::WaitUntil([target, label] { return !target || target->DataManager().IsLoadEndScenarioLabel(label); });
    co_await labelReady;
    if (!self || !target) co_return;
    // The file manager is read afresh on each check, so the wait also ends if the manager goes
    // before the downloads do.
    auto downloads = Platform::Async::WaitUntil([target] {
        auto* files = target ? target->fileManager.get() : nullptr;
        return !files || files->IsDownloadEnd();
    });
    co_await downloads;
}

}  // namespace Orvik::Characters
