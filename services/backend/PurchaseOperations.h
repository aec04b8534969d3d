#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Real-money purchases (session ticket): a store receipt, checked against the store's key, grants
// its product once; and the service's clock, against which the client checks its own.
class PurchaseOperations {
public:
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
