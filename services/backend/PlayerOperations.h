#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// What a player reads and sets of its place among other players (session ticket): its friend list,
// kept by the title's friend functions, and its display name.
class PlayerOperations {
public:
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
