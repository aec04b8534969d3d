/*
 * Offers one const call to the backend; the class keeps no state, so one object can serve repeated
 * calls.
 */
#pragma once
#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

class BackendHeartbeatAPI {
public:
    // "Heartbeat", no argument.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> Heartbeat(APIContext apiContext) const;
};

}  // namespace Orvik::RemoteAPI
