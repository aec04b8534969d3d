#pragma once
#include "services/backend/functions/PubSubLink.h"

namespace Orvik::Services::Backend {
class CloudFunctionRegistry;
}

namespace Orvik::Services::Backend::Functions {

struct GameFunctionsOptions {
    // The pub/sub service the functions mint client addresses for and publish through.
    PubSubLink pubSub;
};

// The title's cloud functions and the older "SetUserSetting" script. Register before the service
// starts. Each runs in the request's savepoint: a refusal answers Status "error" with a detail code
// and changes nothing; a fault answers an execution error and changes nothing. What a function
// publishes goes out once the request has committed.
class GameFunctions {
public:
    static void Register(CloudFunctionRegistry& registry, GameFunctionsOptions options = {});
};

}  // namespace Orvik::Services::Backend::Functions
