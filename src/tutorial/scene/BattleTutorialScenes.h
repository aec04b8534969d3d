#pragma once

namespace Orvik::Tutorial {

// Registers the battle tutorial scene: the battle scene with the HUD as the battle builds it, a
// BattleTutorialScene as its root, the tutorial's player, context and scripts, and the tutorial
// stage. Call after the match road's registration.
class BattleTutorialScenes {
public:
    static constexpr const char* ScenePath = "Assets/Orvik/Scenes/BattleTutorial.scene";
    // The shipped tutorial stage and the scripts of the two sides, under the assets root.
    static constexpr const char* StageMasterDataId = "e9fe726a-b20e-4d4c-8ee0-8c278ae315b1";
    static constexpr const char* KillerScript = "Tutorials/Battle/Killer.json";
    static constexpr const char* SurvivorScript = "Tutorials/Battle/Survivor.json";

    // The scene's objects, in the scene being built: what the registration builds.
    static void Build();
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Tutorial
