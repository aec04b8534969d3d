#pragma once
#include "src/battle/world/Meta.h"

namespace Orvik::Battle {

// A place where the treasure may appear; the host picks one of them.
class TreasureSpawnPoint : public Meta {
public:
    TreasureSpawnPoint() = default;
    TreasureSpawnPoint(const TreasureSpawnPoint& other) : Meta(other) {}
};

}  // namespace Orvik::Battle
