/*
 * Lets the base connection handle each raw message, then parses it and publishes the typed
 * notification to subscribers.
 */
#include "src/pubsub/NotificationPubSubConnection.h"

#include "platform/core/Debug.h"
#include "src/pubsub/PubSubNotificationFactory.h"

namespace Orvik::AzureWebPubSub {

NotificationPubSubConnection::NotificationPubSubConnection(std::string endpoint, std::string hubName)
    : AzureWebPubSubConnection(std::move(endpoint), std::move(hubName), {}) {}

void NotificationPubSubConnection::OnMessage(const Platform::PubSub::WebSocketMessageEvent& message) {
    AzureWebPubSubConnection::OnMessage(message);
    Post([this, &message] { HandleMessage(PubSubMessageSchema::Parse(message.Data)); });
}

// The frame's type decides: "system" is only logged, "message" has its data turned into a
// notification and published, and a frame of another type is ignored.
void NotificationPubSubConnection::HandleMessage(const PubSubMessageSchema& frame) {
    if (frame.type == "system") {
        Platform::Core::Debug::Log("[Notification] サービスへ接続しました");
    } else if (frame.type == "message") {
        onNotification_.OnNext(PubSubNotificationFactory::Create(frame.data));
    }
}

}  // namespace Orvik::AzureWebPubSub
