#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Characters {

// The skill stairs scene (its installer and root) and the screen's template.
class SkillStairsScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/CharacterSkill.scene";
    static constexpr const char* SkillStairsUIAddress = "Assets/Orvik/UI/Characters/SkillStairsUI.prefab";
    static constexpr int StepCount = 10;
    static constexpr int CandidateCount = 3;

    static std::shared_ptr<Platform::Core::GameObject> SkillStairsUITemplate();
    static std::vector<std::string> Addresses();
    // Registers the scene builder and the screen's template. Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Characters
