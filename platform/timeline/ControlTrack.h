#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/TrackAsset.h"

namespace Platform::Core {
class GameObject;
}

namespace Platform::Timeline {

// A component a control clip drives: told when the clip starts and stops, and its local time.
class ITimeControl {
public:
    virtual ~ITimeControl() = default;
    virtual void OnControlTimeStart() {}
    virtual void OnControlTimeStop() {}
    virtual void SetTime(double time) = 0;
};

// A control clip: while the playhead is inside it, its source object is shown (with `active`), the
// directors on it play from their start (with `updateDirector`) and its ITimeControl components
// follow the clip's time; on leaving, the object is hidden again and those directors stop. The
// source is `source`, or the director's reference named `sourceGameObject`.
class ControlPlayableAsset : public PlayableAsset {
public:
    Platform::Core::Ref<Platform::Core::GameObject> source;
    std::string sourceGameObject;
    bool active = true;
    bool updateDirector = true;
    bool updateITimeControl = true;

    Playable CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject* owner) override;
};

class ControlTrack : public TrackAsset {
public:
    std::shared_ptr<TimelineClip> CreateClip(std::shared_ptr<ControlPlayableAsset> asset, double start, double duration) {
        return TrackAsset::CreateClip(std::move(asset), start, duration);
    }
};

}  // namespace Platform::Timeline
