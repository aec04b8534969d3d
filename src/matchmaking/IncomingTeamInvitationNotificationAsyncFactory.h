#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik {
class IncomingTeamInvitationNotification;
}

namespace Orvik::MatchMaking {

// Makes the notice of an incoming team invitation anew on every Create.
class IncomingTeamInvitationNotificationAsyncFactory : public TemplateAssetReferenceAsyncFactory<IncomingTeamInvitationNotification> {
public:
    using TemplateAssetReferenceAsyncFactory<IncomingTeamInvitationNotification>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::MatchMaking
