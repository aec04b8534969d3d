#pragma once
#include <string>

#include "src/battle/world/Meta.h"

namespace Orvik::Battle {

// A named place the brains walk to.
class PositionTarget : public Meta {
public:
    PositionTarget() = default;
    PositionTarget(const PositionTarget& other) : Meta(other), id(other.id) {}

    const std::string& Id() const { return id; }

    std::string id;
};

}  // namespace Orvik::Battle
