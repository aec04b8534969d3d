#pragma once
#include <cstdint>

#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// How far a character can have moved since the last position the host accepted from its
// controlling peer: its top speed with a margin over the elapsed ticks plus one tick of slack.
// Descending is never limited (falls gather speed); rising is limited by the rise speed.
class ReportedPositionReach {
public:
    static constexpr float SpeedMargin = 1.5f;
    // No stage reaches beyond this on any axis; a report beyond it (or not a number) is refused.
    static constexpr float WorldLimit = 8000.0f;

    // The next report is measured from this position and tick.
    void Reset(const Platform::Math::Vector3& position, std::int32_t tick);
    void Clear() { hasReference = false; }
    bool HasReference() const { return hasReference; }
    const Platform::Math::Vector3& Reference() const { return reference; }

    // Speeds in units a second, tickDelta in seconds. The first report, and every one within
    // reach, becomes the new reference.
    bool Accept(const Platform::Math::Vector3& reported, std::int32_t tick, float topSpeed, float riseSpeed, float tickDelta);

private:
    bool hasReference = false;
    Platform::Math::Vector3 reference;
    std::int32_t referenceTick = 0;
};

}  // namespace Orvik::Battle
