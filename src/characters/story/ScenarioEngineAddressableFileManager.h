#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/scenario/AssetFile.h"

namespace Platform::Scenario {
class AssetFileManager;
}

namespace Orvik::Characters {

// Placed beside the engine's file manager: every file the engine asks for comes through the
// application's asset loader by address, as a ScenarioEngineAddressableFile.
class ScenarioEngineAddressableFileManager : public Platform::Core::Behaviour {
public:
    // Sound master data keeps its whole asset path as its address.
    static constexpr const char* SoundMasterDataPrefix = "Assets/Orvik/Assets/SoundMasterData";

    // Authored: put before a file name to make its address.
    std::string rootAddress;

    ScenarioEngineAddressableFileManager() = default;
    ScenarioEngineAddressableFileManager(const ScenarioEngineAddressableFileManager& other)
        : Behaviour(other), rootAddress(other.rootAddress) {}

    const std::string& RootAddress() const { return rootAddress; }
    std::string Resolve(const std::string& fileName) const;
    // The hook: a new file object for every file.
    void FindAsset(Platform::Scenario::AssetFileManager& manager, const Platform::Scenario::AssetFileInfo& fileInfo,
                   const Platform::Scenario::AssetFileSettingData& settingData,
                   std::shared_ptr<Platform::Scenario::AssetFileBase>& file);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int hookId = 0;
};

}  // namespace Orvik::Characters
