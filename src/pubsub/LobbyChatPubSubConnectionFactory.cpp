/*
 * Asks the backend for the address of one lobby channel and builds an unopened connection from it.
 * Maintenance and a missing address both yield null; other exceptions reach the awaiting caller.
 */
#include "src/pubsub/LobbyChatPubSubConnectionFactory.h"

#include "src/pubsub/PubSubClientEndpoint.h"
#include "src/remoteapi/APIExceptions.h"

namespace Orvik::AzureWebPubSub {

Platform::Async::Task<std::shared_ptr<LobbyChatPubSubConnection>> LobbyChatPubSubConnectionFactory::Create(
    const RemoteAPI::BackendPubSubAPI& api, std::shared_ptr<const Authentication::BackendSession> session, int channel,
    Platform::Async::CancellationToken token) {
    auto context = PubSubClientEndpoint::ContextFor(std::move(session));
    std::optional<std::string> address;
    try {
        // The channel travels as decimal text, so channel 3 asks for group "3".
        auto asking = PubSubClientEndpoint::Get(api, context, LobbyHub, std::to_string(channel), token);
        address = co_await asking;
    } catch (const RemoteAPI::MaintenanceException&) {
        co_return nullptr;
    }
    if (!address) co_return nullptr;
    // The context is moved only here, after the request that uses it has finished.
    co_return std::make_shared<LobbyChatPubSubConnection>(std::move(context), std::move(*address), LobbyHub, channel);
}

}  // namespace Orvik::AzureWebPubSub
