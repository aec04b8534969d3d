#pragma once
#include "services/backend/functions/PubSubClientUrlFunction.h"

namespace Orvik::Services::Backend {
class CloudFunctionRegistry;
}

namespace Orvik::Services::Backend::Functions {

struct GameFunctionsOptions {
    // Issues pub/sub client addresses; empty until a pub/sub service is wired in.
    PubSubClientUrlFunction::Provider pubSubClientUrl;
};

// The title's cloud functions and the older "SetUserSetting" script. Register before the service
// starts. Each runs in the request's savepoint: a refusal answers Status "error" with a detail code
// and changes nothing; a fault answers an execution error and changes nothing.
class GameFunctions {
public:
    static void Register(CloudFunctionRegistry& registry, GameFunctionsOptions options = {});
};

}  // namespace Orvik::Services::Backend::Functions
