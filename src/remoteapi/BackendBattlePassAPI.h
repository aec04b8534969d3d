#pragma once
#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

class BackendBattlePassAPI {
public:
    Platform::Async::Task<ExecuteAzureCloudScriptResult> InitializeBattlePass(APIContext context,
                                                                              std::string battlePassId) const;
    Platform::Async::Task<ExecuteAzureCloudScriptResult> ReceiveBattlePassRewards(APIContext context,
                                                                                  std::string battlePassId,
                                                                                  std::int32_t battlePassLevel) const;
    // The function's answer; a refusal comes back with its Status, for the caller to report.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> PurchaseBattlePassLevel(APIContext context, std::string battlePassId, std::int32_t fromLv,
                                                    std::int32_t toLv, std::string currencyType,
                                                    std::int32_t price) const;
};

}  // namespace Orvik::RemoteAPI
