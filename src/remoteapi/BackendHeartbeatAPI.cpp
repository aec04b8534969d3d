/*
 * Starts one cloud script call and returns its task without awaiting it, so the caller must read
 * the outcome.
 */
#include "src/remoteapi/BackendHeartbeatAPI.h"

#include "src/remoteapi/BackendAPI.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendHeartbeatAPI::Heartbeat(APIContext apiContext) const {
    return BackendAPI::ExecuteAzureCloudScript(std::move(apiContext), "Heartbeat");
}

}  // namespace Orvik::RemoteAPI
