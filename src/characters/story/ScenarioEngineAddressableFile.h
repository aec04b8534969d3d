#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/scenario/AssetFile.h"

namespace Orvik {
class AssetLoader;
}

namespace Orvik::Characters {

class ScenarioEngineAddressableFileManager;

// A scenario engine file loaded by address through a loader of its own: texts as text assets,
// textures as sprites, sounds as cue sheets, anything else as an asset object.
class ScenarioEngineAddressableFile : public Platform::Scenario::AssetFileBase {
public:
    ScenarioEngineAddressableFile(Platform::Scenario::AssetFileManager& manager, const Platform::Scenario::AssetFileInfo& fileInfo,
                                  const Platform::Scenario::AssetFileSettingData& settingData);
    ~ScenarioEngineAddressableFile() override;

    // Found beside the engine's file manager when the file was made; null when none is there.
    ScenarioEngineAddressableFileManager* CustomFileManager() const;
    // The file's address; the bare file name without a custom file manager.
    std::string GetAdress() const;

    bool CheckCacheOrLocal() override { return false; }
    // One step: hands the engine the download or the load.
    std::unique_ptr<Platform::Scenario::Routine> LoadAsync(OnComplete onComplete, OnFailed onFailed) override;
    void Unload() override;

    // Download-only: nothing is fetched.
    Platform::Async::Task<> DownLoadAsync(OnComplete onComplete, OnFailed onFailed);
    Platform::Async::Task<> LoadAsyncNormal(OnComplete onComplete, OnFailed onFailed);
    // Calls onFailed for an empty result, then marks the file loaded and calls onComplete in every case.
    template <class T>
    Platform::Async::Task<> LoadAsyncNormalSub(std::function<void(std::shared_ptr<T>)> onComplete, OnFailed onFailed);

    AssetLoader& Loader() const { return *assetLoader; }

private:
    Platform::Core::Ref<ScenarioEngineAddressableFileManager> customFileManager;
    std::shared_ptr<AssetLoader> assetLoader;
};

}  // namespace Orvik::Characters
