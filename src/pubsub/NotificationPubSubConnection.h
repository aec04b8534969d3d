#pragma once
#include <memory>
#include <string>

#include "platform/reactive/Subjects.h"
#include "src/data/Notification.h"
#include "src/pubsub/AzureWebPubSubConnection.h"
#include "src/pubsub/PubSubMessageSchema.h"

namespace Orvik::AzureWebPubSub {

// The connection of the hub "Notification" (no group): every notification received, typed, kept and
// replayed to each new subscriber.
class NotificationPubSubConnection : public AzureWebPubSubConnection {
public:
    using NotificationPtr = std::shared_ptr<const SharedModels::Notification>;

    NotificationPubSubConnection(std::string endpoint, std::string hubName);

    Platform::Reactive::Observable<NotificationPtr> OnNotification() const { return onNotification_; }
    void HandleMessage(const PubSubMessageSchema& frame);

protected:
    void OnMessage(const Platform::PubSub::WebSocketMessageEvent& message) override;

private:
    Platform::Reactive::ReplaySubject<NotificationPtr> onNotification_;
};

}  // namespace Orvik::AzureWebPubSub
