#pragma once
#include <vector>

#include "platform/push/PushMessagingTypes.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "src/app/IPushNotification.h"

namespace Orvik {

// Push set-up through the platform's push messaging service: waits for the first token the
// service raises after Initialize attached its handlers, registers it with the backend, and logs
// every message that arrives while the application runs.
class AndroidPushNotification : public IPushNotification {
public:
    static constexpr const char* ConfirmationMessage = "Push notifications registered successfully";

    AndroidPushNotification() = default;
    ~AndroidPushNotification() override;
    AndroidPushNotification(const AndroidPushNotification&) = delete;
    AndroidPushNotification& operator=(const AndroidPushNotification&) = delete;

    // A backend refusal of the registration is logged and ends the task normally; an empty token
    // registers nothing.
    Platform::Async::Task<> Initialize() override;

private:
    void OnTokenReceived(const Platform::Push::TokenReceivedEventArgs& token);
    static void OnMessageReceived(const Platform::Push::MessageReceivedEventArgs& message);

    // Keeps the first token and hands it to every waiter once it came.
    Platform::Reactive::AsyncSubject<Platform::Push::TokenReceivedEventArgs> onTokenReceived;
    std::vector<Platform::Reactive::DisposablePtr> handlers_;
};

}  // namespace Orvik
