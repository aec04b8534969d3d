#pragma once
#include <memory>
#include <string>

#include "platform/timeline/PlayableAsset.h"

namespace Platform::Timeline {

// A span of a track: from `start` for `duration` seconds of timeline time. Inside it the clip's
// local time is (time - start) * timeScale + clipIn, and its weight rises over its blend in (or,
// without one, `easeInDuration`) and falls over its blend out (or `easeOutDuration`): 1 in
// between, 0 outside the span, whose both ends count as inside. Blends are the overlaps with the
// neighbouring clips, set by the track (TrackAsset::UpdateBlends).
class TimelineClip {
public:
    std::string displayName;
    double start = 0;
    double duration = 1;
    double clipIn = 0;
    double timeScale = 1;
    double easeInDuration = 0;
    double easeOutDuration = 0;
    double blendInDuration = 0;
    double blendOutDuration = 0;
    std::shared_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }
    bool Contains(double time) const { return time >= start && time <= end(); }
    double ToLocalTime(double time) const { return (time - start) * timeScale + clipIn; }
    float WeightAt(double time) const;
    ClipCaps clipCaps() const { return asset ? asset->clipCaps() : ClipCaps::None; }

    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(asset.get());
    }
};

}  // namespace Platform::Timeline
