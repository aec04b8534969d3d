#pragma once

namespace Orvik::Home {

// The home scene as the build lists it, at the shell's home address, and the templates of its
// screens.
class HomeScenes {
public:
    static constexpr const char* HomeSceneAddress = "Assets/Orvik/Scenes/Home.scene";
    static constexpr const char* HomeUIAddress = "Assets/Orvik/UI/Home/HomeUI.prefab";

    // Registers the scene builder and the templates. Idempotent.
    static void Register();
};

}  // namespace Orvik::Home
