#include "src/app/AndroidPushNotification.h"

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Debug.h"
#include "platform/push/PushMessaging.h"
#include "src/data/Json.h"

namespace Orvik {

using Platform::Core::Debug;
using Platform::Push::PushMessaging;

AndroidPushNotification::~AndroidPushNotification() {
    for (auto& handler : handlers_) handler->Dispose();
}

Platform::Async::Task<> AndroidPushNotification::Initialize() {
    if (handlers_.empty()) {
        handlers_.push_back(PushMessaging::TokenReceived().Subscribe([this](const auto& token) { OnTokenReceived(token); }));
        handlers_.push_back(PushMessaging::MessageReceived().Subscribe([](const auto& message) { OnMessageReceived(message); }));
    }
    auto first = onTokenReceived.FirstAsTask();
    auto token = co_await first;
    if (token.Token.empty()) co_return;

    Platform::Backend::AndroidDevicePushNotificationRegistrationRequest request;
    request.DeviceToken = token.Token;
    request.SendPushNotificationConfirmation = true;
    request.ConfirmationMessage = ConfirmationMessage;
    auto pending = Platform::Backend::BackendClientAPI::AndroidDevicePushNotificationRegistration(std::move(request));
    auto result = co_await pending;
    if (!result.Succeeded()) {
        Debug::LogError(result.Error->GenerateErrorReport());
    } else {
        Debug::Log("[PushNotification] Registered this device for push notifications");
    }
}

void AndroidPushNotification::OnTokenReceived(const Platform::Push::TokenReceivedEventArgs& token) {
    // Only the first token counts: the subject ignores whatever comes after its completion.
    onTokenReceived.OnNext(token);
    onTokenReceived.OnCompleted();
}

void AndroidPushNotification::OnMessageReceived(const Platform::Push::MessageReceivedEventArgs& args) {
    const auto& message = args.Message;
    Debug::Log("Received a new message from: " + message.From);
    std::string text;
    if (!message.Data.empty()) {
        Debug::Log(Json::Dump(message.Data));
        for (const auto& [key, value] : message.Data) text += "Message.Data: " + key + "," + value + "\n";
    }
    if (message.Notification) {
        text += "Message.Notification.Title: " + message.Notification->Title + "\n";
        text += "Message.Notification.Body: " + message.Notification->Body + "\n";
    }
    Debug::Log("PushNotification: " + text);
}

}  // namespace Orvik
