#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Characters {

// The story scene (its installers and root), the story screen's template and the story view's
// template with the scenario engine.
class StoryScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/RepairMemories.scene";
    static constexpr const char* StoryUIAddress = "Assets/Orvik/UI/Story/StoryUI.prefab";
    static constexpr const char* AdvStoryUIViewAddress = "Assets/Orvik/UI/Story/AdvStoryUIView.prefab";
    // Played when a scenario's record names no data.
    static constexpr const char* FallbackScenarioAddress = "Assets/Orvik/Scenarios/Fallback";
    // The engine's file names are addresses under this root.
    static constexpr const char* FileRootAddress = "Assets/Orvik/";

    static std::shared_ptr<Platform::Core::GameObject> StoryUITemplate();
    static std::shared_ptr<Platform::Core::GameObject> AdvStoryUIViewTemplate();
    // The templates' addresses.
    static std::vector<std::string> Addresses();
    // Registers the scene builder, the templates and the asset types the engine's files load as.
    // Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Characters
