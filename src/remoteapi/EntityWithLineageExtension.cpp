/*
 * Takes the player's id from an entity's lineage, failing on a missing entry instead of returning
 * an empty id.
 */
#include "src/remoteapi/EntityWithLineageExtension.h"

namespace Orvik::RemoteAPI {

std::string EntityWithLineageExtension::BackendId(const Platform::Backend::EntityWithLineage& entity) {
    return entity.Lineage.at("master_player_account").Id;
}

}  // namespace Orvik::RemoteAPI
