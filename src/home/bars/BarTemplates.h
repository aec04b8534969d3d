#pragma once
#include <string>
#include <vector>

#include "src/app/HeaderFooterMode.h"
#include "src/ui/UITemplates.h"

namespace Orvik::Home {

// The authored header and footer bars, at the addresses the shell's installer names, and the
// stand-in screens they open until those screens' areas bring their own.
class BarTemplates {
public:
    // The header carries the installers of its scope: its own, the menu's, the back window's, the
    // account link dialogs', those placed through MenuScreenInstallers, then the stand-ins.
    static UI::UITemplates::Template HeaderTemplate();
    static UI::UITemplates::Template FooterTemplate();
    static UI::UITemplates::Template StandInTemplate(const char* name, HeaderMode headerMode, bool profile = false);

    static constexpr const char* FriendUIAddress = "Assets/Orvik/UI/Home/StandIn/FriendUI.prefab";
    static constexpr const char* ProfileUIAddress = "Assets/Orvik/UI/Home/StandIn/ProfileUI.prefab";
    static constexpr const char* InAppPurchaseUIAddress = "Assets/Orvik/UI/Home/StandIn/InAppPurchaseUI.prefab";
    static constexpr const char* BattlePassUIAddress = "Assets/Orvik/UI/Home/StandIn/BattlePassUI.prefab";
    static constexpr const char* RankingUIAddress = "Assets/Orvik/UI/Home/StandIn/RankingUI.prefab";
    static constexpr const char* ItemHistoryUIAddress = "Assets/Orvik/UI/Home/StandIn/ItemHistoryUI.prefab";
    static constexpr const char* OptionSettingUIAddress = "Assets/Orvik/UI/Home/StandIn/OptionSettingUI.prefab";
    static constexpr const char* SupportMenuUIAddress = "Assets/Orvik/UI/Home/StandIn/SupportMenuUI.prefab";
    static constexpr const char* ItemListUIAddress = "Assets/Orvik/UI/Home/StandIn/ItemListUI.prefab";
    // Every template address this registers besides the shell's two bars.
    static std::vector<std::string> Addresses();

    // Registers the bars, the menu's templates, the account link dialogs and the stand-ins for the
    // asset loader. Idempotent.
    static void Register();
};

}  // namespace Orvik::Home
