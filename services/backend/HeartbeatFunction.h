#pragma once

namespace Orvik::Services::Backend {

class CloudFunctionRegistry;

// "Heartbeat": tells the caller that the service is up and not under maintenance.
class HeartbeatFunction {
public:
    static void Register(CloudFunctionRegistry& registry);
};

}  // namespace Orvik::Services::Backend
