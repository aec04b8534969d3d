#include "src/battle/character/ReportedPositionReach.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Battle {

void ReportedPositionReach::Reset(const Platform::Math::Vector3& position, std::int32_t tick) {
    hasReference = true;
    reference = position;
    referenceTick = tick;
}

bool ReportedPositionReach::Accept(const Platform::Math::Vector3& reported, std::int32_t tick, float topSpeed,
                                   float riseSpeed, float tickDelta) {
    auto inWorld = [](float v) { return std::isfinite(v) && std::fabs(v) <= WorldLimit; };
    if (!inWorld(reported.x) || !inWorld(reported.y) || !inWorld(reported.z)) return false;
    if (!hasReference) {
        Reset(reported, tick);
        return true;
    }
    float seconds = static_cast<float>(std::max(tick - referenceTick, 0) + 1) * tickDelta * SpeedMargin;
    float dx = reported.x - reference.x;
    float dz = reported.z - reference.z;
    float rise = reported.y - reference.y;
    float horizontalReach = std::max(topSpeed, 0.0f) * seconds;
    float riseReach = std::max(std::max(riseSpeed, topSpeed), 0.0f) * seconds;
    bool within = std::sqrt(dx * dx + dz * dz) <= horizontalReach && rise <= riseReach;
    if (!within) return false;
    Reset(reported, tick);
    return true;
}

}  // namespace Orvik::Battle
