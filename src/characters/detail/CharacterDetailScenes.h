#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Characters {

// The character detail scene (its installers and root), its 3D background scene and the detail
// screen's template, which the character top scene opens as a modal too.
class CharacterDetailScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/CharacterDetail.scene";
    static constexpr const char* BackGroundSceneAddress = "Assets/Orvik/Scenes/CharacterDetailBackGround.scene";
    static constexpr const char* CharacterDetailUIAddress = "Assets/Orvik/UI/Characters/CharacterDetailUI.prefab";
    // Rows of the story list; a character has no more scenarios.
    static constexpr int ScenarioRows = 10;
    static constexpr int GaugeSteps = 5;
    static constexpr int UniquePassiveSkillIcons = 3;

    static std::shared_ptr<Platform::Core::GameObject> CharacterDetailUITemplate();
    // The templates' addresses.
    static std::vector<std::string> Addresses();
    // Registers the scene builders and the template. Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Characters
