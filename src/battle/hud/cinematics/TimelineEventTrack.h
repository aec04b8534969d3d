#pragma once
#include "platform/timeline/TrackAsset.h"

namespace Orvik::Timeline {

// Carries timeline event clips; it has no behaviour of its own.
class TimelineEventTrack : public Platform::Timeline::TrackAsset {};

}  // namespace Orvik::Timeline
