/*
 * Receives lobby chat over the socket but sends it by a cloud function call, not as a group frame.
 * An incoming frame is unwrapped in layers: the frame's data is a notification, whose Message is
 * the chat line that ChatMessageParser reads. The result is published on onChatMessage_.
 */
#include "src/pubsub/LobbyChatPubSubConnection.h"

#include "platform/core/Debug.h"
#include "src/data/Notification.h"
#include "src/pubsub/ChatMessageParser.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::AzureWebPubSub {

// The channel number is the group name, so channel 3 joins group "3" and Connect always has a
// group to join.
LobbyChatPubSubConnection::LobbyChatPubSubConnection(RemoteAPI::APIContext context, std::string endpoint,
                                                     std::string hubName, int channel)
    : AzureWebPubSubConnection(std::move(endpoint), std::move(hubName), std::to_string(channel)),
      context_(std::move(context)) {}

Platform::Async::Task<RemoteAPI::ExecuteAzureCloudScriptResult> LobbyChatPubSubConnection::SendChatMessage(
    SharedModels::ChatMessagePlayerComment comment) {
    RemoteAPI::CloudFunctionArguments args;
    args.Text("Channel", Group()).Text("Message", comment.Message).Text("Icon", comment.IconId).Text("Frame", comment.FrameId);
    auto running = RemoteAPI::BackendAPI::ExecuteAzureCloudScript(context_, "SendLobbyChat", args.Dump());
    auto result = co_await running;
    co_return result;
}

void LobbyChatPubSubConnection::OnMessage(const Platform::PubSub::WebSocketMessageEvent& message) {
    AzureWebPubSubConnection::OnMessage(message);
    // Capturing message by reference works because Post runs the step before it returns. A frame
    // that fails to parse is logged there and dropped.
    Post([this, &message] { HandleMessage(PubSubMessageSchema::Parse(message.Data)); });
}

void LobbyChatPubSubConnection::HandleMessage(const PubSubMessageSchema& frame) {
    if (frame.type == "system") {
        Platform::Core::Debug::Log("[Chat] サービスへ接続しました #" + Group());
    } else if (frame.type == "message") {
        auto notification = Json::Parse<SharedModels::Notification>(frame.data);
        // Other notification types, like other frame types, are ignored.
        if (notification.Type == SharedModels::NotificationType::ChatMessage) {
            onChatMessage_.OnNext(ChatMessageParser::Parse(notification.Message));
        }
    }
}

}  // namespace Orvik::AzureWebPubSub
