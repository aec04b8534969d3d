/*
 * Builds a team connection from a session: make the context, ask for the address, then hand both
 * to the new connection.
 */
#include "src/pubsub/TeamPubSubConnectionFactory.h"

#include <stdexcept>

#include "src/pubsub/PubSubClientEndpoint.h"

namespace Orvik::AzureWebPubSub {

Platform::Async::Task<std::shared_ptr<TeamPubSubConnection>> TeamPubSubConnectionFactory::Create(
    const RemoteAPI::BackendPubSubAPI& api, std::shared_ptr<const Authentication::BackendSession> session,
    std::string groupId, Platform::Async::CancellationToken token) {
    auto context = PubSubClientEndpoint::ContextFor(std::move(session));
    // Context and group id are passed as copies because both are used again after the await, where
    // they are finally moved into the connection.
    auto asking = PubSubClientEndpoint::Get(api, context, TeamHub, groupId, token);
    auto address = co_await asking;
    if (!address) throw std::runtime_error("No pub/sub address for the team " + groupId);
    co_return std::make_shared<TeamPubSubConnection>(std::move(context), std::move(*address), TeamHub, std::move(groupId));
}

}  // namespace Orvik::AzureWebPubSub
