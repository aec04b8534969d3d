/*
 * Readies a hub connection in two steps: ContextFor wraps the session in request settings, and Get
 * uses such a context to ask the backend for the client address.
 */
#include "src/pubsub/PubSubClientEndpoint.h"

namespace Orvik::AzureWebPubSub {

RemoteAPI::APIContext PubSubClientEndpoint::ContextFor(std::shared_ptr<const Authentication::BackendSession> session) {
    RemoteAPI::APIContext context(std::move(session));
    context.ErrorHandlingEnabled = true;
    context.MaintenanceHandlingEnabled = false;
    return context;
}

Platform::Async::Task<std::optional<std::string>> PubSubClientEndpoint::Get(const RemoteAPI::BackendPubSubAPI& api,
                                                                           RemoteAPI::APIContext context,
                                                                           std::string hub, std::string group,
                                                                           Platform::Async::CancellationToken token) {
    // An answer that is not an address is not opened.
    auto asking = api.TryGetClientEndpointAsync(std::move(context), std::move(hub), std::move(group));
    auto address = co_await asking;
    // The request never sees the token, so a cancellation shows only once the answer is in; a
    // failed request raises its own error first.
    token.ThrowIfCancellationRequested();
    co_return address;
}

}  // namespace Orvik::AzureWebPubSub
