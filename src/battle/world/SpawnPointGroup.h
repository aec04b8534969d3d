#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/Meta.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

// Spawn points used together, one a player of the role.
class SpawnPointGroup : public Meta {
public:
    SpawnPointGroup() = default;
    SpawnPointGroup(const SpawnPointGroup& other)
        : Meta(other), targetRole(other.targetRole), spawnPoints(other.spawnPoints) {}

    InGameCharacterRole TargetRole() const { return targetRole; }
    // The point at the index, wrapping round the list; the group's own transform without points
    // (or when the point there is gone).
    Platform::Core::Transform* GetSpawnPoint(std::size_t index) const;

    InGameCharacterRole targetRole = InGameCharacterRole::Survivor;
    std::vector<Platform::Core::Ref<Platform::Core::Transform>> spawnPoints;
};

}  // namespace Orvik::Battle
