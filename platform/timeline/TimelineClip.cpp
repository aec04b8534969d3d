#include "platform/timeline/TimelineClip.h"

#include <algorithm>

namespace Platform::Timeline {

float TimelineClip::WeightAt(double time) const {
    if (!Contains(time)) return 0.0f;
    double weight = 1.0;
    if (easeInDuration > 0) weight = std::min(weight, (time - start) / easeInDuration);
    if (easeOutDuration > 0) weight = std::min(weight, (end() - time) / easeOutDuration);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

}  // namespace Platform::Timeline
