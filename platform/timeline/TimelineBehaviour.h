#pragma once
#include "platform/animation/Playable.h"

namespace Platform::Core {
class Object;
}

namespace Platform::Timeline {

using Platform::Animation::FrameData;
using Platform::Animation::Playable;

// The code of a clip or a track mixer on a timeline. The director calls OnBehaviourPlay when the
// playhead enters the clip while the timeline plays, OnBehaviourPause when it leaves it or the
// timeline pauses or stops, and ProcessFrame each evaluation with the track's bound object
// (none when the track is unbound).
class TimelineBehaviour : public Platform::Animation::PlayableBehaviour {
public:
    virtual void OnBehaviourPlay(Playable, const FrameData&) {}
    virtual void OnBehaviourPause(Playable, const FrameData&) {}
    virtual void ProcessFrame(Playable, const FrameData&, Platform::Core::Object* /*playerData*/) {}
};

}  // namespace Platform::Timeline
