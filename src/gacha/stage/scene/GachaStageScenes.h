#pragma once
#include <memory>
#include <string>
#include <vector>

#include "src/gacha/stage/GachaTimelineState.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::GachaStage {

// The gacha stage scene (its installers, capsules, reveal, sound player, one timeline player per
// step and root), the stage screen's template and the two result dialogs' templates.
class GachaStageScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/GachaStage.scene";
    static constexpr const char* GachaStageUIAddress = "Assets/Orvik/UI/GachaStage/GachaStageUI.prefab";
    static constexpr const char* GachaOneResultDialogAddress = "Assets/Orvik/UI/GachaStage/GachaOneResultDialog.prefab";
    static constexpr const char* GachaTenResultDialogAddress = "Assets/Orvik/UI/GachaStage/GachaTenResultDialog.prefab";
    static constexpr const char* TimelineAddressPrefix = "Assets/Orvik/Timelines/GachaStage/";
    static constexpr const char* CueSheetAddress = "Assets/Orvik/Sound/CueSheets/Gacha";
    static constexpr int CapsuleCount = 10;
    static constexpr int AvatarIconCount = 4;

    // The address of a step's timeline.
    static std::string TimelineAddress(GachaTimelineState state);
    static std::shared_ptr<Platform::Core::GameObject> GachaStageUITemplate();
    static std::shared_ptr<Platform::Core::GameObject> GachaResultDialogTemplate(bool ten);
    // The templates' and timelines' addresses.
    static std::vector<std::string> Addresses();
    // Registers the scene builder, the templates and the timelines' asset type. Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::GachaStage
