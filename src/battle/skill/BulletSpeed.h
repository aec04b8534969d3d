#pragma once

namespace Orvik::Battle {

// Bullet speeds are authored in km/h.
struct BulletSpeed {
    static constexpr float KilometresPerHourToMetresPerSecond = 0.2777778f;
    static constexpr float MetresPerSecond(float kilometresPerHour) {
        return kilometresPerHour * KilometresPerHourToMetresPerSecond;
    }
};

}  // namespace Orvik::Battle
