#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/pubsub/NotificationPubSubConnection.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::AzureWebPubSub {

class NotificationPubSubConnectionFactory {
public:
    static constexpr const char* NotificationHub = "Notification";

    // The connection, not yet opened; none when the backend is in maintenance or gives no address.
    static Platform::Async::Task<std::shared_ptr<NotificationPubSubConnection>> Create(
        const RemoteAPI::BackendPubSubAPI& api, std::shared_ptr<const Authentication::BackendSession> session,
        Platform::Async::CancellationToken token);
};

}  // namespace Orvik::AzureWebPubSub
