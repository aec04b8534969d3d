/*
 * Puts the application's own file objects into the scenario engine. Awake registers a hook with
 * the engine's file manager on the same game object, the hook answers each request through
 * FindAsset, and the files it makes come back to Resolve for their address. hookId links Awake to
 * OnDestroy, with 0 meaning that nothing is registered.
 */
#include "src/characters/story/ScenarioEngineAddressableFileManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/scenario/AssetFileManager.h"
#include "src/characters/story/ScenarioEngineAddressableFile.h"

namespace Orvik::Characters {

void ScenarioEngineAddressableFileManager::Awake() {
    auto* engineFiles = gameObject()->GetComponent<Platform::Scenario::AssetFileManager>();
    if (!engineFiles) {
        Platform::Core::Debug::LogError("No scenario engine file manager beside the addressable file manager", this);
        // hookId stays 0 here, so OnDestroy has nothing to remove.
        return;
    }
    // The hook captures a Ref instead of this: if it is called after the component has gone, it
    // leaves file untouched.
    Platform::Core::Ref<ScenarioEngineAddressableFileManager> self(this);
    hookId = engineFiles->AddFindAsset([self](Platform::Scenario::AssetFileManager& manager, const Platform::Scenario::AssetFileInfo& info,
                                              const Platform::Scenario::AssetFileSettingData& settingData,
                                              std::shared_ptr<Platform::Scenario::AssetFileBase>& file) {
        if (auto* custom = self.get()) custom->FindAsset(manager, info, settingData, file);
    });
}

void ScenarioEngineAddressableFileManager::OnDestroy() {
    if (!hookId) return;
    // The engine's manager may already have gone, and then there is no registration left to take
    // back.
    if (auto* engineFiles = gameObject()->GetComponent<Platform::Scenario::AssetFileManager>()) engineFiles->RemoveFindAsset(hookId);
    hookId = 0;
}

// Plain joining with no separator added: root "Story/" and "bg.png" give "Story/bg.png", while
// root "Story" would give "Storybg.png". A name that starts with the sound prefix comes back
// unchanged.
std::string ScenarioEngineAddressableFileManager::Resolve(const std::string& fileName) const {
    if (fileName.starts_with(SoundMasterDataPrefix)) return fileName;
    return rootAddress + fileName;
}

void ScenarioEngineAddressableFileManager::FindAsset(Platform::Scenario::AssetFileManager& manager,
                                                     const Platform::Scenario::AssetFileInfo& fileInfo,
                                                     const Platform::Scenario::AssetFileSettingData& settingData,
                                                     std::shared_ptr<Platform::Scenario::AssetFileBase>& file) {
    // Replaces whatever file held before the call.
    file = std::make_shared<ScenarioEngineAddressableFile>(manager, fileInfo, settingData);
}

}  // namespace Orvik::Characters
