#include "platform/timeline/TrackAsset.h"

#include <algorithm>

#include "platform/timeline/TimelineBehaviour.h"

namespace Platform::Timeline {

std::shared_ptr<TimelineClip> TrackAsset::CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration) {
    auto clip = std::make_shared<TimelineClip>();
    clip->asset = std::move(asset);
    clip->start = start;
    clip->duration = duration;
    clips_.push_back(clip);
    return clip;
}

void TrackAsset::AddMarker(std::shared_ptr<IMarker> marker) {
    if (marker) markers_.push_back(std::move(marker));
}

double TrackAsset::end() const {
    double last = 0;
    for (const auto& clip : clips_) last = std::max(last, clip->end());
    for (const auto& marker : markers_) last = std::max(last, marker->time);
    return last;
}

Playable TrackAsset::CreateTrackMixer(const PlayableGraph& graph, Platform::Core::GameObject*, int inputCount) {
    return Platform::Animation::ScriptPlayable<TimelineBehaviour>::Create(graph, inputCount);
}

}  // namespace Platform::Timeline
