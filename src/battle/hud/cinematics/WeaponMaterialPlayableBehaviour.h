#pragma once
#include "platform/timeline/TimelineBehaviour.h"

namespace Orvik::Timeline {

// The values a weapon material clip holds; the track's mixer reads them from the clip asset.
class WeaponMaterialPlayableBehaviour : public Platform::Timeline::TimelineBehaviour {
public:
    float dissolveThreshold = 0;
    float alpha = 0;

    float DissolveThreshold() const { return dissolveThreshold; }
    float Alpha() const { return alpha; }
};

}  // namespace Orvik::Timeline
