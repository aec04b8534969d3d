#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Characters {

// The skin scene (its installer and root), its background scene and the skin select screen's template.
class CharacterSkinScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/Skin.scene";
    static constexpr const char* BackGroundSceneAddress = "Assets/Orvik/Scenes/SkinBackGround.scene";
    static constexpr const char* CharacterSkinSelectUIAddress = "Assets/Orvik/UI/Characters/CharacterSkinSelectUI.prefab";
    static constexpr int RowTemplateCount = 6;

    static std::shared_ptr<Platform::Core::GameObject> CharacterSkinSelectUITemplate();
    // The screen's templates; the scenes are listed apart.
    static std::vector<std::string> Addresses();
    static std::vector<std::string> SceneAddresses();
    // Registers both scene builders and the screen's template. Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Characters
