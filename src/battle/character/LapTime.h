#pragma once

namespace Orvik::Battle {

// One closed stretch of possession, in game time seconds.
struct LapTime {
    float StartAt = 0.0f;
    float EndAt = 0.0f;

    bool operator==(const LapTime&) const = default;
};

}  // namespace Orvik::Battle
