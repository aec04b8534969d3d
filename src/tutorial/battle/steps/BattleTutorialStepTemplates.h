#pragma once
#include <string>
#include <vector>

namespace Orvik::Tutorial {

// The templates the shipped tutorial scripts place: the touch marker and the script's camera.
class BattleTutorialStepTemplates {
public:
    static constexpr const char* Marker = "Assets/Orvik/Tutorial/Marker";
    static constexpr const char* Camera = "Assets/Orvik/Tutorial/Camera";
    // Above the battle's own cameras, below a stage's intro cinematics.
    static constexpr int CameraPriority = 50;
    static constexpr float MarkerRadius = 1.5f;

    static void Register();
    static void Unregister();
    static std::vector<std::string> Addresses();
};

}  // namespace Orvik::Tutorial
