#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik {

// The template of the team invitation notice at its address.
class IncomingTeamInvitationNotificationTemplates {
public:
    static constexpr const char* Address = "Assets/Orvik/UI/MatchMaking/IncomingTeamInvitationNotification.prefab";
    // Over the screens and their dialogs, under the loading overlay.
    static constexpr int SortingOrder = 9400;

    static UI::UITemplates::Template Template();
    // Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik
