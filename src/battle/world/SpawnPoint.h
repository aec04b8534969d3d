#pragma once
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/Meta.h"

namespace Orvik::Battle {

// Where one player of the role enters the stage.
class SpawnPoint : public Meta {
public:
    SpawnPoint() = default;
    SpawnPoint(const SpawnPoint& other) : Meta(other), targetRole(other.targetRole) {}

    InGameCharacterRole TargetRole() const { return targetRole; }

    InGameCharacterRole targetRole = InGameCharacterRole::Killer;
};

}  // namespace Orvik::Battle
