#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Title data, user data, read-only user data, statistics, inventory, catalogs and stores.
class DataOperations {
public:
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
