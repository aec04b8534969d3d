#pragma once

namespace Orvik::Battle {

// A value that swings by `Range` about `BaseValue` once every `Period` seconds of game time.
struct ModulationFloat {
    float BaseValue = 0;
    float Range = 0;
    float Period = 0;

    float SafePeriod() const { return Period == 0 ? 1.0f : Period; }
    float Value() const;
};

}  // namespace Orvik::Battle
