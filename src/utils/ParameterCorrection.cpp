#include "src/utils/ParameterCorrection.h"

#include <algorithm>

namespace Orvik::Utils {

float ParameterCorrection::Scale() {
    if (stale_) {
        float sum = 1.0f;
        for (auto& [id, m] : Multipliers) sum += m - 1.0f;
        cached_ = std::clamp(sum, Min, Max);
        stale_ = false;
    }
    // The limits take part when the multipliers change: new limits alone leave the scale as it is,
    // so a correction nobody has touched stays 1 whatever its limits.
    return cached_;
}

void ParameterCorrection::AddMultiplier(int id, float multiplier) {
    if (Multipliers.count(id)) return;
    Multipliers.emplace(id, multiplier);
    stale_ = true;
}

void ParameterCorrection::RemoveMultiplier(int id) {
    if (Multipliers.erase(id) > 0) stale_ = true;
}

}  // namespace Orvik::Utils
