#pragma once
#include "src/battle/world/Meta.h"

namespace Orvik::Battle {

// How high the stage reaches; the environment takes the first one.
class HeightLimit : public Meta {
public:
    HeightLimit() = default;
    HeightLimit(const HeightLimit& other) : Meta(other), height(other.height) {}

    float Height() const { return height; }

    float height = 100.0f;
};

}  // namespace Orvik::Battle
