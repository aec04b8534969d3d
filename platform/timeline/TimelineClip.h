#pragma once
#include <memory>
#include <string>

#include "platform/timeline/PlayableAsset.h"

namespace Platform::Timeline {

// A span of a track: from `start` for `duration` seconds of timeline time. Inside it the clip's
// local time is (time - start) * timeScale + clipIn, and its weight rises over `easeInDuration`
// and falls over `easeOutDuration` (1 in between; 0 outside the span, whose both ends count as
// inside).
class TimelineClip {
public:
    std::string displayName;
    double start = 0;
    double duration = 1;
    double clipIn = 0;
    double timeScale = 1;
    double easeInDuration = 0;
    double easeOutDuration = 0;
    std::shared_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }
    bool Contains(double time) const { return time >= start && time <= end(); }
    double ToLocalTime(double time) const { return (time - start) * timeScale + clipIn; }
    float WeightAt(double time) const;

    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(asset.get());
    }
};

}  // namespace Platform::Timeline
