#pragma once
#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

// "Entry" in its three forms; Result holds an EntryApiResponse.
class BackendEntryAPI {
public:
    // Login bonus, notifications and participation.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> EntryAsync(APIContext context) const;
    // Notifications and participation.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> CheckAsync(APIContext context) const;
    Platform::Async::Task<ExecuteAzureCloudScriptResult> CheckOnlyNotificationAsync(APIContext context) const;
};

}  // namespace Orvik::RemoteAPI
