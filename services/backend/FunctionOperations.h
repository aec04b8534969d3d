#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Cloud functions ("ExecuteFunction", entity token) and the older cloud scripts
// ("ExecuteCloudScript", session ticket).
class FunctionOperations {
public:
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
