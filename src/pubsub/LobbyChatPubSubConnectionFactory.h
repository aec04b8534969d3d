#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/pubsub/LobbyChatPubSubConnection.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::AzureWebPubSub {

class LobbyChatPubSubConnectionFactory {
public:
    static constexpr const char* LobbyHub = "Lobby";

    // The channel's connection, not yet opened; none when the backend is in maintenance or gives no
    // address.
    static Platform::Async::Task<std::shared_ptr<LobbyChatPubSubConnection>> Create(
        const RemoteAPI::BackendPubSubAPI& api, std::shared_ptr<const Authentication::BackendSession> session, int channel,
        Platform::Async::CancellationToken token);
};

}  // namespace Orvik::AzureWebPubSub
