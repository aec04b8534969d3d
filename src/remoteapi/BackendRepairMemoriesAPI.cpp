/*
 * Reports a scenario as read through a cloud script and returns the raw result.
 */
#include "src/remoteapi/BackendRepairMemoriesAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendRepairMemoriesAPI::ReadScenario(
    APIContext context, std::string scenarioId) const {
    CloudFunctionArguments args;
    // The status is fixed here; callers choose just the scenario.
    args.Text("ScenarioId", scenarioId).Text("Status", "Read");
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), ReadScenarioFuncName, args.Dump());
}

}  // namespace Orvik::RemoteAPI
