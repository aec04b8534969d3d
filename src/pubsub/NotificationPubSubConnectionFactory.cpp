/*
 * Asks the backend for the notification hub's address and builds an unopened connection from it.
 * Null stands for both maintenance and a missing address, so callers must test the result.
 */
#include "src/pubsub/NotificationPubSubConnectionFactory.h"

#include "src/pubsub/PubSubClientEndpoint.h"
#include "src/remoteapi/APIExceptions.h"

namespace Orvik::AzureWebPubSub {

Platform::Async::Task<std::shared_ptr<NotificationPubSubConnection>> NotificationPubSubConnectionFactory::Create(
    const RemoteAPI::BackendPubSubAPI& api, std::shared_ptr<const Authentication::BackendSession> session,
    Platform::Async::CancellationToken token) {
    std::optional<std::string> address;
    try {
        // The hub has no channels, so the group is empty.
        auto asking = PubSubClientEndpoint::Get(api, PubSubClientEndpoint::ContextFor(std::move(session)),
                                                NotificationHub, "", token);
        // Only maintenance is caught below; a cancellation or other failure passes to the caller.
        address = co_await asking;
    } catch (const RemoteAPI::MaintenanceException&) {
        co_return nullptr;
    }
    if (!address) co_return nullptr;
    co_return std::make_shared<NotificationPubSubConnection>(std::move(*address), NotificationHub);
}

}  // namespace Orvik::AzureWebPubSub
