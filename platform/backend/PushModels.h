#pragma once
#include <optional>
#include <string>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// Registers the device token the platform's push messaging service gave this device, so that the
// backend can send push notifications to it.
struct AndroidDevicePushNotificationRegistrationRequest : AuthenticatedRequest {
    std::string DeviceToken;
    // Asks the backend to send ConfirmationMessage to the device once it is registered.
    std::optional<bool> SendPushNotificationConfirmation;
    std::string ConfirmationMessage;  // empty: not sent
};

}  // namespace Platform::Backend
