/*
 * Carries team traffic in both directions. Outgoing protocol messages are wrapped in a
 * notification and sent to the group over the socket, while chat goes through a cloud function. An
 * incoming frame is parsed into a schema, its data becomes a notification, and the notification's
 * Type decides which of the two subjects emits it.
 */
#include "src/pubsub/TeamPubSubConnection.h"

#include "platform/core/Debug.h"
#include "src/pubsub/ChatMessageParser.h"
#include "src/pubsub/PubSubNotificationFactory.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::AzureWebPubSub {

using Platform::Async::Task;

// The base takes the address, hub and group; the context stays here because the chat call needs
// it.
TeamPubSubConnection::TeamPubSubConnection(RemoteAPI::APIContext context, std::string endpoint, std::string hubName,
                                           std::string groupId)
    : AzureWebPubSubConnection(std::move(endpoint), std::move(hubName), std::move(groupId)), context_(std::move(context)) {}

Task<> TeamPubSubConnection::SendTeamMessage(std::string groupName, const TeamMessage& message) {
    SharedModels::Notification notification;
    notification.Type = "GroupMessage";
    // The envelope travels as a string inside the notification, so a receiver parses Message again
    // to reach it.
    notification.Message = message.ToJsonText();
    auto sending = SendToGroup(std::move(groupName), notification);
    co_await sending;
}

// The line always goes to this connection's own group, unlike SendTeamMessage, whose caller names
// the group.
Task<> TeamPubSubConnection::SendChatMessage(SharedModels::ChatMessagePlayerComment comment) {
    RemoteAPI::CloudFunctionArguments args;
    args.Text("Group", Group()).Text("Message", comment.Message).Text("Icon", comment.IconId);
    auto running = RemoteAPI::BackendAPI::ExecuteAzureCloudScript(context_, "SendTeamChat", args.Dump());
    co_await running;
}

void TeamPubSubConnection::OnMessage(const Platform::PubSub::WebSocketMessageEvent& message) {
    AzureWebPubSubConnection::OnMessage(message);
    Post([this, &message] { HandleMessage(PubSubMessageSchema::Parse(message.Data)); });
}

void TeamPubSubConnection::HandleMessage(const PubSubMessageSchema& frame) {
    if (frame.type == "system") {
        Platform::Core::Debug::Log("[Team] サービスへ接続しました");
        return;
    }
    if (frame.type != "message") return;
    // Nothing is caught here, so data that cannot be read as a notification throws before either
    // subject emits.
    auto notification = PubSubNotificationFactory::Create(frame.data);
    if (notification->Type == SharedModels::NotificationType::ChatMessage) {
        // For chat, Message is itself encoded text; subscribers get the parsed line, whereas group
        // messages are passed on with Message unread.
        onChatMessage_.OnNext(ChatMessageParser::Parse(notification->Message));
    } else if (notification->Type == "GroupMessage") {
        // Only a member's socket can send to the group, so only those frames carry a sender.
        onNotification_.OnNext(GroupNotification{notification, frame.from == "group" ? frame.fromUserId : std::string()});
    } else {
        // Other types are only logged, so one unfamiliar notification does not stop the frames
        // after it.
        Platform::Core::Debug::Log("[Team] Unknown notification type: " + notification->Type);
    }
}

}  // namespace Orvik::AzureWebPubSub
