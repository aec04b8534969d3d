#include "src/battle/world/SplinePath.h"

#include "platform/core/Transform.h"

namespace Orvik::Battle {

SplinePath::Vector3 SplinePath::WorldPoint(std::size_t index) const {
    if (points.empty()) return transform()->position();
    return transform()->TransformPoint(points[index % points.size()]);
}

}  // namespace Orvik::Battle
