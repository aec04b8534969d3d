/*
 * Works out when a group invitation was made from the only time used here, its expiry.
 */
#include "src/remoteapi/GroupInvitationExtension.h"

#include <chrono>

#include "platform/core/TimeZone.h"

namespace Orvik::RemoteAPI {

DateTimeOffset GroupInvitationExtension::CreatedAt(const Platform::Backend::GroupInvitation& invitation) {
    // Without an expiry the clock's epoch is used, which gives 25 December 1969 UTC.
    auto expires = invitation.Expires.value_or(std::chrono::system_clock::time_point{});
    // The offset is looked up for the expiry, and the creation time carries the same one. An
    // expiry of 15 March 12:00 UTC gives 8 March 12:00 UTC, shown with the offset of 15 March.
    auto offset = Platform::Core::TimeZone::LocalOffset(expires);
    auto utc = std::chrono::time_point_cast<Ticks>(expires) - std::chrono::days{7};
    return DateTimeOffset(utc, offset);
}

}  // namespace Orvik::RemoteAPI
