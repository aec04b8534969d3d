#pragma once
#include <memory>
#include <string>

#include "platform/reactive/Subjects.h"
#include "src/data/ChatMessage.h"
#include "src/data/Notification.h"
#include "src/pubsub/AzureWebPubSubConnection.h"
#include "src/pubsub/PubSubMessageSchema.h"
#include "src/pubsub/TeamMessage.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::AzureWebPubSub {

// The channel of one battle team (hub "Team", the team's group id as group): team protocol messages
// go out over the socket, chat lines through the backend; both come back over the socket, each kept
// and replayed to every new subscriber. Not reconnected: its loss ends the player's team session.
class TeamPubSubConnection : public AzureWebPubSubConnection {
public:
    using NotificationPtr = std::shared_ptr<const SharedModels::Notification>;
    using ChatMessagePtr = std::shared_ptr<const SharedModels::IChatMessageData>;

    // A "GroupMessage" notification with the player who sent it. FromUserId is what the service
    // stamped from the sender's token, never anything the payload claims; empty when the service
    // itself published the notification.
    struct GroupNotification {
        NotificationPtr Notification;
        std::string FromUserId;
    };

    TeamPubSubConnection(RemoteAPI::APIContext context, std::string endpoint, std::string hubName, std::string groupId);

    // A "GroupMessage" notification holding the message, to the group (echoed to the sender too).
    Platform::Async::Task<> SendTeamMessage(std::string groupName, const TeamMessage& message);
    // Through "SendTeamChat"; its answer is not looked at.
    Platform::Async::Task<> SendChatMessage(SharedModels::ChatMessagePlayerComment comment);

    // "GroupMessage" notifications with their senders; read the TeamMessage from their Message.
    Platform::Reactive::Observable<GroupNotification> OnNotification() const { return onNotification_; }
    Platform::Reactive::Observable<ChatMessagePtr> OnChatMessage() const { return onChatMessage_; }
    const RemoteAPI::APIContext& APIContext() const { return context_; }
    void HandleMessage(const PubSubMessageSchema& frame);

protected:
    void OnMessage(const Platform::PubSub::WebSocketMessageEvent& message) override;

private:
    Platform::Reactive::ReplaySubject<GroupNotification> onNotification_;
    Platform::Reactive::ReplaySubject<ChatMessagePtr> onChatMessage_;
    RemoteAPI::APIContext context_;
};

}  // namespace Orvik::AzureWebPubSub
