#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Characters {

// The character top scene (its installers and root) and the character select screen's template.
class CharacterTopScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/CharacterTop.scene";
    static constexpr const char* CharacterSelectUIAddress = "Assets/Orvik/UI/Characters/CharacterSelectUI.prefab";

    static std::shared_ptr<Platform::Core::GameObject> CharacterSelectUITemplate();
    // The templates' addresses.
    static std::vector<std::string> Addresses();
    // Registers the scene builder and the template, with the detail screen the list opens. Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Characters
