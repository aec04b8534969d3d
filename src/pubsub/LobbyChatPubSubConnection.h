#pragma once
#include <memory>
#include <string>

#include "platform/reactive/Subjects.h"
#include "src/data/ChatMessage.h"
#include "src/pubsub/AzureWebPubSubConnection.h"
#include "src/pubsub/PubSubMessageSchema.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::AzureWebPubSub {

// The connection of one lobby chat channel (hub "Lobby", the channel number as group): every chat
// line received, kept and replayed to each new subscriber. Lines are sent through the backend.
class LobbyChatPubSubConnection : public AzureWebPubSubConnection {
public:
    using ChatMessagePtr = std::shared_ptr<const SharedModels::IChatMessageData>;

    LobbyChatPubSubConnection(RemoteAPI::APIContext context, std::string endpoint, std::string hubName, int channel);

    Platform::Reactive::Observable<ChatMessagePtr> OnChatMessage() const { return onChatMessage_; }
    const RemoteAPI::APIContext& APIContext() const { return context_; }
    // "SendLobbyChat" with the channel and the comment's text, icon and frame; its answer as it came.
    Platform::Async::Task<RemoteAPI::ExecuteAzureCloudScriptResult> SendChatMessage(
        SharedModels::ChatMessagePlayerComment comment);
    void HandleMessage(const PubSubMessageSchema& frame);

protected:
    void OnMessage(const Platform::PubSub::WebSocketMessageEvent& message) override;

private:
    Platform::Reactive::ReplaySubject<ChatMessagePtr> onChatMessage_;
    RemoteAPI::APIContext context_;
};

}  // namespace Orvik::AzureWebPubSub
