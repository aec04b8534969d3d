#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::MatchMaking {

// The incoming invitation notice's template at its address, and the team installer on the
// application context.
class TeamTemplates {
public:
    static constexpr const char* IncomingTeamInvitationNotificationAddress =
        "Assets/Orvik/UI/MatchMaking/IncomingTeamInvitationNotification.prefab";
    // Over the screens and their modals, under the loading barrier.
    static constexpr int SortingOrder = 15000;

    static UI::UITemplates::Template IncomingTeamInvitationNotificationTemplate();
    // Registers the template and places TeamInstaller on every application context built from now
    // on (ApplicationContextInstallers). Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::MatchMaking
