#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Playable.h"
#include "platform/animation/PlayableGraph.h"
#include "platform/timeline/Notifications.h"
#include "platform/timeline/TimelineClip.h"

namespace Platform::Core {
class GameObject;
class Object;
}  // namespace Platform::Core

namespace Platform::Timeline {

using Platform::Animation::Playable;
using Platform::Animation::PlayableGraph;

// A row of a timeline: clips over time and markers, played against the object the director binds
// to it. Subclasses choose the mixer of their clips and, for tracks that write through the graph
// (animation), the output.
class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    std::string name;
    // A muted track is not built: its clips play nothing and its markers do not fire.
    bool muted = false;

    const std::vector<std::shared_ptr<TimelineClip>>& GetClips() const { return clips_; }
    const std::vector<std::shared_ptr<IMarker>>& GetMarkers() const { return markers_; }
    // The clip is shown with its asset's name.
    std::shared_ptr<TimelineClip> CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration);
    // A clip of a new asset of type T.
    template <class T>
    std::shared_ptr<TimelineClip> CreateClip(double start, double duration) {
        return CreateClip(std::make_shared<T>(), start, duration);
    }
    void AddMarker(std::shared_ptr<IMarker> marker);
    template <class T>
    std::shared_ptr<T> CreateMarker(double time) {
        auto marker = std::make_shared<T>();
        marker->time = time;
        AddMarker(marker);
        return marker;
    }
    // Sets each clip's blends from its overlaps: a clip that starts inside the one before it (in
    // start order) blends in over the overlap and that one blends out over it, when both can
    // blend; every other blend is 0. The director does this when it builds its graph.
    void UpdateBlends();
    // The end of its last clip or marker; 0 for an empty track.
    double end() const;

    // The playable that mixes the clip playables (connected to its inputs by the director); a
    // script playable with a plain behaviour unless the track has its own.
    virtual Playable CreateTrackMixer(const PlayableGraph& graph, Platform::Core::GameObject* owner, int inputCount);
    // Where the mixer writes, for tracks that write through the graph; `binding` may be none.
    virtual void CreateOutput(const PlayableGraph& /*graph*/, const Playable& /*mixer*/, Platform::Core::Object* /*binding*/) {}

private:
    std::vector<std::shared_ptr<TimelineClip>> clips_;
    std::vector<std::shared_ptr<IMarker>> markers_;
};

}  // namespace Platform::Timeline
