/*
 * Computes a clip's weight as the lower of its rising and falling ramps.
 */
#include "platform/timeline/TimelineClip.h"

#include <algorithm>

namespace Platform::Timeline {

float TimelineClip::WeightAt(double time) const {
    if (!Contains(time)) return 0.0f;
    double weight = 1.0;
    const double in = blendInDuration > 0 ? blendInDuration : easeInDuration;
    const double out = blendOutDuration > 0 ? blendOutDuration : easeOutDuration;
    // With start 2 and a blend in of 0.5, time 2.25 gives 0.25 / 0.5 = 0.5.
    if (in > 0) weight = std::min(weight, (time - start) / in);
    if (out > 0) weight = std::min(weight, (end() - time) / out);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

}  // namespace Platform::Timeline
