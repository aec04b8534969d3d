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

    TeamPubSubConnection(RemoteAPI::APIContext context, std::string endpoint, std::string hubName, std::string groupId);

    // A "GroupMessage" notification holding the message, to the group (echoed to the sender too).
    Platform::Async::Task<> SendTeamMessage(std::string groupName, const MatchMaking::TeamMessage& message);
    // Through "SendTeamChat"; its answer is not looked at.
    Platform::Async::Task<> SendChatMessage(SharedModels::ChatMessagePlayerComment comment);

    // "GroupMessage" notifications; read the TeamMessage from their Message.
    Platform::Reactive::Observable<NotificationPtr> OnNotification() const { return onNotification_; }
    Platform::Reactive::Observable<ChatMessagePtr> OnChatMessage() const { return onChatMessage_; }
    const RemoteAPI::APIContext& APIContext() const { return context_; }
    void HandleMessage(const PubSubMessageSchema& frame);

protected:
    void OnMessage(const Platform::PubSub::WebSocketMessageEvent& message) override;

private:
    Platform::Reactive::ReplaySubject<NotificationPtr> onNotification_;
    Platform::Reactive::ReplaySubject<ChatMessagePtr> onChatMessage_;
    RemoteAPI::APIContext context_;
};

}  // namespace Orvik::AzureWebPubSub
