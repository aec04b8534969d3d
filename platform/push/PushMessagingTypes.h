#pragma once
#include <map>
#include <optional>
#include <string>

namespace Platform::Push {

// The part of a message the device shows in its tray.
struct PushNotification {
    std::string Title;
    std::string Body;
};

// One message delivered to this device while the application runs.
struct PushMessage {
    std::string MessageId;
    std::string From;  // the sender
    std::map<std::string, std::string> Data;
    std::optional<PushNotification> Notification;
};

struct TokenReceivedEventArgs {
    std::string Token;
};

struct MessageReceivedEventArgs {
    PushMessage Message;
};

}  // namespace Platform::Push
