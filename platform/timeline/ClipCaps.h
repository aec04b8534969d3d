#pragma once
#include <cstdint>

namespace Platform::Timeline {

// What a clip's asset lets its clips do, as a bit mask. The director blends two overlapping clips
// of a track when both can blend; the others are what authoring offers.
enum class ClipCaps : std::int32_t {
    None = 0,
    Looping = 1,
    Extrapolation = 2,
    ClipIn = 4,
    SpeedMultiplier = 8,
    Blending = 16,
    All = 31,
};

constexpr ClipCaps operator|(ClipCaps a, ClipCaps b) { return static_cast<ClipCaps>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); }
constexpr ClipCaps operator&(ClipCaps a, ClipCaps b) { return static_cast<ClipCaps>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)); }
constexpr bool HasCaps(ClipCaps caps, ClipCaps wanted) { return (caps & wanted) == wanted; }

}  // namespace Platform::Timeline
