#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/TrackAsset.h"

namespace Platform::Timeline {

// Tracks over time and the timeline's own markers. Its duration is the end of its last clip or
// marker, or a fixed length.
class TimelineAsset : public Platform::Core::Object {
public:
    enum class DurationMode { BasedOnClips = 0, FixedLength = 1 };
    DurationMode durationMode = DurationMode::BasedOnClips;
    double fixedDuration = 0;

    TimelineAsset();

    double duration() const;

    template <class T>
    std::shared_ptr<T> CreateTrack(std::string trackName) {
        auto track = std::make_shared<T>();
        track->name = std::move(trackName);
        tracks_.push_back(track);
        return track;
    }
    void AddTrack(std::shared_ptr<TrackAsset> track);
    const std::vector<std::shared_ptr<TrackAsset>>& GetOutputTracks() const { return tracks_; }
    int outputTrackCount() const { return static_cast<int>(tracks_.size()); }
    // The first track of that name, or none.
    TrackAsset* FindTrack(const std::string& trackName) const;
    const std::shared_ptr<MarkerTrack>& markerTrack() const { return markerTrack_; }

private:
    std::vector<std::shared_ptr<TrackAsset>> tracks_;
    std::shared_ptr<MarkerTrack> markerTrack_;
};

}  // namespace Platform::Timeline
