#pragma once
#include "src/shop/purchase/PurchaseTemplates.h"
#include <memory>
#include <string>
#include <vector>

#include "src/matchmaking/ChatTemplates.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Home {

// The home scene as the build lists it, at the shell's home address, and the templates of its
// screens.
class HomeScenes {
public:
    static constexpr const char* HomeSceneAddress = "Assets/Orvik/Scenes/Home.scene";
    // The application-context placer that binds the out-of-battle tutorial.
    static constexpr const char* OutGameTutorialPlacer = "OutGameTutorial";
    static constexpr const char* HomeUIAddress = "Assets/Orvik/UI/Home/HomeUI.prefab";
    // The chat overlay the home puts over itself.
    static constexpr const char* ChatUIAddress = ChatTemplates::ChatUIAddress;
    // Screens of other areas the home opens: the achievements still a stand-in; the present box and
    // the login bonus's received dialog are the shop's own, at the addresses the catalog ships.
    static constexpr const char* AchievementUIAddress = "Assets/Orvik/UI/Home/StandIn/AchievementUI.prefab";
    static constexpr const char* PresentBoxUIAddress = "Assets/Orvik/UI/Home/StandIn/PresentBoxUI.prefab";
    static constexpr const char* RewardConfirmationDialogAddress = PurchaseTemplates::RewardConfirmationDialogAddress;
    static constexpr const char* RewardReceivedDialogAddress = "Assets/Orvik/UI/Home/StandIn/RewardReceivedDialog.prefab";
    // The shipped daily bonus's screen (title data "LoginBonus", PrefabPath).
    static constexpr const char* DailyLoginBonusAddress = "Assets/Orvik/Home/LoginBonus/DailyLoginBonus.prefab";

    // A login bonus screen as shipped, its received dialog at RewardReceivedDialogAddress.
    static std::shared_ptr<Platform::Core::GameObject> LoginBonusTemplate(const std::string& name);
    // Every template address this registers.
    static std::vector<std::string> Addresses();

    // Registers the scene builder and the templates. Idempotent.
    static void Register();
};

}  // namespace Orvik::Home
