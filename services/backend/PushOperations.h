#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Push notification registration: "AndroidDevicePushNotificationRegistration" {"DeviceToken",
// "SendPushNotificationConfirmation", "ConfirmationMessage"} keeps the device token the push
// service issued as the player's, and with the confirmation asked for sends the message to it.
class PushOperations {
public:
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
