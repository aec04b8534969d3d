#pragma once
#include <string>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

// Story scenarios.
class BackendRepairMemoriesAPI {
public:
    static constexpr const char* ReadScenarioFuncName = "ReadScenario";

    // Marks the scenario read; Result holds a GrantedItemsResponse.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> ReadScenario(APIContext context, std::string scenarioId) const;
};

}  // namespace Orvik::RemoteAPI
