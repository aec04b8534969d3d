#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Tutorial {

// The templates of the tutorial widgets at their addresses, and TutorialInstaller on the
// application context, so every scene's container reaches the widget factories.
class TutorialWidgetTemplates {
public:
    static constexpr const char* TutorialTaskMessageAddress = "Assets/Orvik/UI/Tutorial/TutorialTaskMessage.prefab";
    static constexpr const char* TutorialCharacterMessageAddress = "Assets/Orvik/UI/Tutorial/TutorialCharacterMessage.prefab";
    static constexpr const char* TutorialPanelAddress = "Assets/Orvik/UI/Tutorial/TutorialPanel.prefab";
    // Above the battle HUD, the home screens and the 3D fade (a message may speak while the view
    // is covered), below the ticker, dialogs and the loading overlay.
    static constexpr int SortingOrder = 9200;

    static UI::UITemplates::Template TutorialTaskMessageTemplate();
    static UI::UITemplates::Template TutorialCharacterMessageTemplate();
    static UI::UITemplates::Template TutorialPanelTemplate();
    // Registers the three templates and places TutorialInstaller on the application context.
    // Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Tutorial
