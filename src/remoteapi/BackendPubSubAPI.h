#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

class BackendPubSubAPI {
public:
    // The Result text of "GetWebPubSubClientUrl" as it came, whatever the Status.
    Platform::Async::Task<std::string> GetClientEndpointAsync(APIContext context, std::string hubName,
                                                              std::string group) const;
    // The same, but only an "ok" answer with a non-empty text is an address; anything else logs a
    // warning and answers none, so that the caller does not connect to it.
    Platform::Async::Task<std::optional<std::string>> TryGetClientEndpointAsync(APIContext context, std::string hubName,
                                                                                std::string group) const;
};

}  // namespace Orvik::RemoteAPI
