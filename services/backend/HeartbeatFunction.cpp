#include "services/backend/HeartbeatFunction.h"

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend {

void HeartbeatFunction::Register(CloudFunctionRegistry& registry) {
    // Maintenance is answered before any function runs, so reaching here means "ok".
    registry.RegisterFunction("Heartbeat", [](CloudFunctionContext&) { return CloudFunctionAnswer::Ok(); },
                              CloudFunctionRegistry::Access::ReadsOnly);
}

}  // namespace Orvik::Services::Backend
