#pragma once
#include <cstdint>

namespace Orvik::Timeline {

// Whether a timeline event clip was entered or left.
enum class TimelineEventTiming : std::int32_t { Start = 0, End = 1 };

}  // namespace Orvik::Timeline
