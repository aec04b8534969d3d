#pragma once
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendPubSubAPI.h"

namespace Orvik::AzureWebPubSub {

// What every hub's connection factory does first: a request context of the session with error
// handling on and maintenance handling off, and the client address of the hub and group.
class PubSubClientEndpoint {
public:
    static RemoteAPI::APIContext ContextFor(std::shared_ptr<const Authentication::BackendSession> session);
    // None when the backend gives no address. Backend failures (maintenance among them) pass through;
    // a token cancelled meanwhile fails with a cancellation.
    static Platform::Async::Task<std::optional<std::string>> Get(const RemoteAPI::BackendPubSubAPI& api,
                                                                 RemoteAPI::APIContext context, std::string hub,
                                                                 std::string group,
                                                                 Platform::Async::CancellationToken token);
};

}  // namespace Orvik::AzureWebPubSub
