#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Home {

// The voice navigation's template and its installer on the application context.
class VoiceNavigationTemplates {
public:
    // The sound layer whose listener carries the lobby character's voice player.
    static constexpr const char* VoiceNavigationLayer = "VoiceNavigation";

    static UI::UITemplates::Template VoiceNavigationTemplate();
    // Places VoiceNavigationInstaller (with the lobby event streams it listens to) on the
    // application context (ApplicationContextInstallers). Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Home
