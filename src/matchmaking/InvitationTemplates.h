#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik {

// The shipped layouts of the team invitation dialog and of the received-invitations list.
class InvitationTemplates {
public:
    static constexpr const char* TeamInvitationDialogAddress = "Assets/Orvik/UI/MatchMaking/TeamInvitationDialog.prefab";
    static constexpr const char* IncomingInvitationUIAddress = "Assets/Orvik/UI/MatchMaking/IncomingInvitationUI.prefab";

    static UI::UITemplates::Template TeamInvitationDialogTemplate();
    static UI::UITemplates::Template IncomingInvitationTemplate();
    static void Register();
};

}  // namespace Orvik
