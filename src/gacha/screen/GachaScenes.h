#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik {

// The gacha scene (its installers and root), the gacha screen's template and the line-up dialog's
// template, built as their serialized forms would read.
class GachaScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/Gacha.scene";
    static constexpr const char* GachaUIAddress = "Assets/Orvik/UI/Gacha/GachaUI.prefab";
    static constexpr const char* GachaLineupDialogAddress = "Assets/Orvik/UI/Gacha/GachaLineupDialog.prefab";
    // Canvas units a drag must run across to page.
    static constexpr float MinSwipeLength = 120.0f;

    static std::shared_ptr<Platform::Core::GameObject> GachaUITemplate();
    static std::shared_ptr<Platform::Core::GameObject> GachaLineupDialogTemplate();
    // The templates' addresses.
    static std::vector<std::string> Addresses();
    // Registers the scene builder and the templates (and the select dialog's). Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik
