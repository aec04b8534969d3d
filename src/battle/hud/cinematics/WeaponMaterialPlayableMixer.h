#pragma once
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineBehaviour.h"
#include "platform/timeline/TimelineClip.h"

namespace Orvik::Timeline {

// Mixes the weapon material clips of its track into the weapon of the bound resolver each frame:
// the sums of each clip's dissolve threshold and alpha times its input weight, over the clips the
// director's time lies in (both ends included). A positive dissolve turns the dissolve on.
class WeaponMaterialPlayableMixer : public Platform::Timeline::TimelineBehaviour {
public:
    // The track's clips, in track order (input i is clip i).
    std::vector<std::shared_ptr<Platform::Timeline::TimelineClip>> Clips;
    Platform::Core::Ref<Platform::Timeline::PlayableDirector> Director;

    void ProcessFrame(Platform::Timeline::Playable playable, const Platform::Timeline::FrameData& info,
                      Platform::Core::Object* playerData) override;
};

}  // namespace Orvik::Timeline
