#include "src/utils/ParameterCorrection.h"

#include <algorithm>

namespace Orvik::Utils {

float ParameterCorrection::Scale() {
    if (stale_) {
        float sum = 1.0f;
        for (auto& [id, m] : Multipliers) sum += m - 1.0f;
        cached_ = sum;
        stale_ = false;
    }
    // Limits are applied on read: SetLimitation does not mark the cache stale.
    return std::clamp(cached_, Min, Max);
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
