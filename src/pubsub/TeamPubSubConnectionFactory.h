#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/pubsub/TeamPubSubConnection.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::AzureWebPubSub {

class TeamPubSubConnectionFactory {
public:
    static constexpr const char* TeamHub = "Team";

    // The team's connection, not yet opened. Every failure reaches the caller, maintenance too, and
    // an answer without an address.
    static Platform::Async::Task<std::shared_ptr<TeamPubSubConnection>> Create(
        const RemoteAPI::BackendPubSubAPI& api, std::shared_ptr<const Authentication::BackendSession> session,
        std::string groupId, Platform::Async::CancellationToken token);
};

}  // namespace Orvik::AzureWebPubSub
