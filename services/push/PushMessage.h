#pragma once
#include <map>
#include <optional>
#include <string>

namespace Orvik::Services::Push {

// The notification part of a push message: what the device shows in its tray.
struct PushNotificationContent {
    std::string Title;
    std::string Body;
};

// One message for one device token.
struct PushMessage {
    std::map<std::string, std::string> Data;
    std::optional<PushNotificationContent> Notification;
};

}  // namespace Orvik::Services::Push
