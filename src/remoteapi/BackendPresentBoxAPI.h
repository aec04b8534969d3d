#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

class BackendPresentBoxAPI {
public:
    // A Status of "error" fails with its ErrorDetail; any other reads Result.
    Platform::Async::Task<SharedModels::GrantedItemsResponse> OpenPresentBoxes(
        APIContext context, std::vector<std::string> containerInstanceIds) const;
};

}  // namespace Orvik::RemoteAPI
