#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "GetWebPubSubClientUrl" {"Hub", "Group"}: the websocket address through which the caller joins a
// hub's group, as the pub/sub service issues it. Without a service (or when it gives none) the
// answer is "error" with "PUBSUB_UNAVAILABLE"; an unknown hub is "UNKNOWN_HUB".
class PubSubClientUrlFunction {
public:
    // (player id, hub, group) -> address
    using Provider =
        std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>;

    static constexpr const char* Name = "GetWebPubSubClientUrl";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args, const Provider& provider);
};

}  // namespace Orvik::Services::Backend::Functions
