#pragma once
#include <string>

namespace Orvik {

// The shell's scenes and templates, registered by address as the build would list them.
class AppScenes {
public:
    static constexpr const char* BootScene = "Assets/Orvik/Scenes/Boot.scene";
    static constexpr const char* ApplicationContextScene = "Assets/Orvik/Scenes/ApplicationContext.scene";
    static constexpr const char* TitleScene = "Assets/Orvik/Scenes/Title.scene";
    static constexpr const char* NotificationDialog = "Assets/Orvik/UI/NotificationDialog.prefab";
    static constexpr const char* ConfirmationDialog = "Assets/Orvik/UI/ConfirmationDialog.prefab";
    static constexpr const char* TextInputDialog = "Assets/Orvik/UI/TextInputDialog.prefab";
    static constexpr const char* Header = "Assets/Orvik/UI/Header.prefab";
    static constexpr const char* Footer = "Assets/Orvik/UI/Footer.prefab";
    static constexpr const char* RemoteAssetReadyContext = "Assets/Orvik/RemoteAssetReadyContext.prefab";

    // The boot scene (build index 0), the application-context scene and the templates they refer
    // to. The title scene at `TitleScene` registers itself (Title::TitleScenes), the bars at
    // `Header` and `Footer` with the home screens (Home::BarTemplates). Idempotent.
    static void Register();

    static constexpr int ModalSortingOrder = 10000;
    static constexpr int LoadingBarrierSortingOrder = 20000;
    static constexpr int LoadingBarrier3DSortingOrder = 9000;
};

}  // namespace Orvik
