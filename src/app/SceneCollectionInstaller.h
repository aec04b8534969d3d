#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/scenes/SceneReference.h"

namespace Orvik {

// The scene references of the out-of-battle screens (settings asset "SceneCollectionInstaller"),
// each bound under its id, cached, so that a presenter asks for the scene it switches to by id.
class SceneCollectionInstaller : public Platform::DI::Installer {
public:
    static constexpr std::string_view ResourcePath = "SceneCollectionInstaller";

    static constexpr const char* HomeSceneAssetReferenceId = "SceneCollectionInstaller_HomeSceneAssetReferenceId";
    static constexpr const char* CharacterTopSceneAssetReferenceId = "SceneCollectionInstaller_CharacterTopSceneAssetReferenceId";
    static constexpr const char* GachaSceneAssetReferenceId = "SceneCollectionInstaller_GachaSceneAssetReferenceId";
    static constexpr const char* GachaStageSceneAssetReferenceId = "SceneCollectionInstaller_GachaStageSceneAssetReferenceId";
    static constexpr const char* ShopSceneAssetReferenceId = "SceneCollectionInstaller_ShopSceneAssetReferenceId";
    static constexpr const char* CharacterSkillSceneAssetReferenceId = "SceneCollectionInstaller_CharacterSkillSceneAssetReferenceId";
    static constexpr const char* RepairMemoriesSceneAssetReferenceId = "SceneCollectionInstaller_RepairMemoriesSceneAssetReferenceId";
    static constexpr const char* BattleTopSceneAssetReferenceId = "SceneCollectionInstaller_BattleTopSceneAssetReferenceId";
    static constexpr const char* BattleMatchMakingSceneAssetReferenceId =
        "SceneCollectionInstaller_BattleMatchMakingSceneAssetReferenceId";
    static constexpr const char* SkinSceneAssetReferenceId = "SceneCollectionInstaller_SkinSceneAssetReferenceId";
    static constexpr const char* BattleTutorialSceneAssetReferenceId = "SceneCollectionInstaller_BattleTutorialSceneAssetReferenceId";

    // The shipped asset; SettingsAssetException when it is missing or malformed.
    static std::shared_ptr<SceneCollectionInstaller> Load(const std::string& resourcePath = std::string(ResourcePath));
    // Members by their serialized names, each the address of a scene; an absent one stays empty.
    static std::shared_ptr<SceneCollectionInstaller> FromJson(std::string_view json, const std::string& resourcePath);

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // Authored.
    Platform::Scenes::SceneReference HomeSceneAssetReference;
    Platform::Scenes::SceneReference characterTopSceneAssetReference;
    Platform::Scenes::SceneReference gachaSceneAssetReference;
    Platform::Scenes::SceneReference gachaStageSceneAssetReference;
    Platform::Scenes::SceneReference shopSceneAssetReference;
    Platform::Scenes::SceneReference characterSkillSceneAssetReference;
    Platform::Scenes::SceneReference repairMemorieSceneAssetReference;  // the stored name, one "s" short
    Platform::Scenes::SceneReference battleTopSceneAssetReference;
    Platform::Scenes::SceneReference battleMatchMakingSceneAssetReference;
    Platform::Scenes::SceneReference skinSceneAssetReference;
    Platform::Scenes::SceneReference battleTutorialSceneAssetReference;
};

}  // namespace Orvik
