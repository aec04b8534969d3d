/*
 * Holds a track's clips and markers, and derives from them the track's end and the blends between
 * overlapping clips. Blends are stored in the clips and go stale when a clip is added or moved,
 * until UpdateBlends runs again.
 */
#include "platform/timeline/TrackAsset.h"

#include <algorithm>
#include <vector>

#include "platform/timeline/TimelineBehaviour.h"

namespace Platform::Timeline {

std::shared_ptr<TimelineClip> TrackAsset::CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration) {
    auto clip = std::make_shared<TimelineClip>();
    clip->asset = std::move(asset);
    clip->start = start;
    clip->duration = duration;
    if (clip->asset) clip->displayName = clip->asset->name;
    clips_.push_back(clip);
    return clip;
}

void TrackAsset::AddMarker(std::shared_ptr<IMarker> marker) {
    if (marker) markers_.push_back(std::move(marker));
}

// Clears old blends first, so clips that no longer overlap lose theirs. Clips at 0 to 3 and 2 to 5
// overlap by 1, which becomes the first's blend out and the second's blend in.
void TrackAsset::UpdateBlends() {
    std::vector<TimelineClip*> ordered;
    for (const auto& clip : clips_) {
        clip->blendInDuration = 0;
        clip->blendOutDuration = 0;
        ordered.push_back(clip.get());
    }
    // Sorts pointers only, so the track's own clip order stays; clips with equal starts keep that
    // order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TimelineClip* a, const TimelineClip* b) { return a->start < b->start; });
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        TimelineClip& before = *ordered[i - 1];
        TimelineClip& after = *ordered[i];
        if (!HasCaps(before.clipCaps(), ClipCaps::Blending) || !HasCaps(after.clipCaps(), ClipCaps::Blending)) continue;
        // A clip wholly inside the one before it has no end to blend towards.
        if (after.start >= before.end() || after.end() <= before.end()) continue;
        const double overlap = before.end() - after.start;
        before.blendOutDuration = overlap;
        after.blendInDuration = overlap;
    }
}

double TrackAsset::end() const {
    double last = 0;
    for (const auto& clip : clips_) last = std::max(last, clip->end());
    for (const auto& marker : markers_) last = std::max(last, marker->time);
    return last;
}

// The default mixer's behaviour has empty callbacks, so it adds no effect of its own.
Playable TrackAsset::CreateTrackMixer(const PlayableGraph& graph, Platform::Core::GameObject*, int inputCount) {
    return Platform::Animation::ScriptPlayable<TimelineBehaviour>::Create(graph, inputCount);
}

}  // namespace Platform::Timeline
