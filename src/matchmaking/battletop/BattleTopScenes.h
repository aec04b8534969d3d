#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik {

// The battle top scene as the build lists it (its installer, its root and the background beside
// it) and the battle top screen's template.
class BattleTopScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/BattleTop.scene";
    static constexpr const char* BattleTopUIAddress = "Assets/Orvik/UI/BattleTop/BattleTopUI.prefab";
    // The ranking dialog the home bars register, for a scene whose parents bind no ranking factory.
    static constexpr const char* RankingUIAddress = "Assets/Orvik/UI/Home/StandIn/RankingUI.prefab";

    static std::shared_ptr<Platform::Core::GameObject> BattleTopUITemplate();
    // The templates' addresses, as the catalog lists them.
    static std::vector<std::string> Addresses();
    // Registers the scene builder and the screen's template. Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik
