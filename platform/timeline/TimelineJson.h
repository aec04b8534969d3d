#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"

namespace Platform::Timeline {

class TimelineAsset;

// Reads timelines written as JSON (the format is in docs/physics-and-animation.md, Timelines).
// Reading is bounded: the text, nesting, counts, times and names have limits, and anything out of
// them, of the wrong kind or of an unknown track type is refused with std::invalid_argument naming
// where it is.
class TimelineJson {
public:
    static constexpr std::size_t kMaxTextBytes = 1 << 20;
    static constexpr int kMaxDepth = 12;
    static constexpr std::size_t kMaxTracks = 128;
    static constexpr std::size_t kMaxItemsPerTrack = 1024;  // clips, or markers
    static constexpr std::size_t kMaxCurves = 256;
    static constexpr std::size_t kMaxKeys = 4096;
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr double kMaxTime = 3600;  // seconds

    struct Options {
        // Finds an animation clip a clip names instead of writing it out; none refuses the name.
        std::function<std::shared_ptr<const Platform::Animation::AnimationClip>(const std::string&)> clips;
    };

    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, const Options& options = {});

    // Lets the asset system load "TimelineAsset" entries (clips written out in the file).
    static void EnsureRegistered();
};

}  // namespace Platform::Timeline
