/*
 * Picks a spawn transform by index modulo the list, so index 4 of three points gives
 * spawnPoints[1].
 */
#include "src/battle/world/SpawnPointGroup.h"

#include "platform/core/Transform.h"

namespace Orvik::Battle {

Platform::Core::Transform* SpawnPointGroup::GetSpawnPoint(std::size_t index) const {
    if (spawnPoints.empty()) return transform();
    auto* point = spawnPoints[index % spawnPoints.size()].get();
    return point ? point : transform();
}

}  // namespace Orvik::Battle
