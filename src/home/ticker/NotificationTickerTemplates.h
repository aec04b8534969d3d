#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Home {

// The ticker view's template at its address, and the ticker's installer on the application context.
class NotificationTickerTemplates {
public:
    static constexpr const char* NotificationTickerAddress = "Assets/Orvik/UI/Home/NotificationTicker.prefab";
    static constexpr int SortingOrder = 9500;

    static UI::UITemplates::Template NotificationTickerTemplate();
    // Registers the template and places NotificationTickerInstaller on the application context
    // (ApplicationContextInstallers). Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Home
