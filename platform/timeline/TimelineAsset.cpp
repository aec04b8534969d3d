/*
 * Works out the timeline's length and keeps its tracks in order, with the marker track held apart
 * from that list.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>

namespace Platform::Timeline {

TimelineAsset::TimelineAsset() : markerTrack_(std::make_shared<MarkerTrack>()) { markerTrack_->name = "Markers"; }

double TimelineAsset::duration() const {
    // The fixed length holds even when clips run past it; otherwise a timeline without clips or
    // markers lasts 0.
    if (durationMode == DurationMode::FixedLength) return fixedDuration;
    double last = markerTrack_->end();
    for (const auto& track : tracks_) last = std::max(last, track->end());
    return last;
}

void TimelineAsset::AddTrack(std::shared_ptr<TrackAsset> track) {
    if (track) tracks_.push_back(std::move(track));
}

TrackAsset* TimelineAsset::FindTrack(const std::string& trackName) const {
    for (const auto& track : tracks_)
        if (track->name == trackName) return track.get();
    return nullptr;
}

}  // namespace Platform::Timeline
