#pragma once
#include <string>

#include "platform/backend/GroupModels.h"

namespace Orvik::RemoteAPI {

class EntityWithLineageExtension {
public:
    // The player id: the lineage entry "master_player_account"; std::out_of_range without one.
    static std::string BackendId(const Platform::Backend::EntityWithLineage& entity);
};

}  // namespace Orvik::RemoteAPI
