#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Characters {

class SkillEquipInstaller;

// The skill equip screen's template and the installer that a screen opening it carries.
class SkillEquipTemplates {
public:
    static constexpr const char* SkillEquipUIAddress = "Assets/Orvik/UI/Characters/SkillEquipUI.prefab";

    static std::shared_ptr<Platform::Core::GameObject> SkillEquipUITemplate();
    // The installer as an opening screen's template carries it, pointing at the shipped template.
    static SkillEquipInstaller* PlaceInstallerOn(Platform::Core::GameObject& go);
    static std::vector<std::string> Addresses();
    // Registers the template's builder. Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Characters
