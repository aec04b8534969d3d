#pragma once
#include "platform/backend/GroupModels.h"
#include "src/data/DateTime.h"

namespace Orvik::RemoteAPI {

class GroupInvitationExtension {
public:
    // When the invitation was made, on the device's clock: its expiry in local time, less the
    // 7 days an invitation lasts.
    static DateTimeOffset CreatedAt(const Platform::Backend::GroupInvitation& invitation);
};

}  // namespace Orvik::RemoteAPI
