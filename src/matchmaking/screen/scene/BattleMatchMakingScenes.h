#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class GameObject;
}

namespace Orvik {

// The matchmaking scene as the build lists it (its root, its screens' installer, the screen's team,
// the chat and the 3-D background), and the matchmaking screen's template by address.
class BattleMatchMakingScenes {
public:
    static constexpr const char* SceneAddress = "Assets/Orvik/Scenes/BattleMatchMaking.scene";
    static constexpr const char* BattleMatchMakingUIAddress = "Assets/Orvik/UI/MatchMaking/BattleMatchMakingUI.prefab";
    // The line-up overlay's, as its own templates register it.
    static constexpr const char* BattleMatchMakingResultUIAddress = "Assets/Orvik/UI/MatchMaking/BattleMatchMakingResultUI.prefab";
    static constexpr const char* TeamInvitationDialogAddress = "Assets/Orvik/UI/MatchMaking/TeamInvitationDialog.prefab";

    // Registers the scene builder and the screen's template. Idempotent.
    static void Register();
};

}  // namespace Orvik
