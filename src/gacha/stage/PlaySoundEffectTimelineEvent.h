#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "src/battle/hud/cinematics/ITimelineEvent.h"

namespace Orvik::Gacha {

// A staged draw's sound-effect clip: the cue to play when the clip starts, and whether to stop it
// when the clip ends.
class PlaySoundEffectTimelineEvent : public Timeline::ITimelineEvent {
public:
    struct Argument {
        std::int32_t CueId = 0;
        std::string CueName;
        bool StopOnEndClip = false;
    };

    std::int32_t cueId = 0;
    std::string cueName;
    bool stopOnEndClip = false;

    // An Argument.
    std::any GetArgument() const override { return Argument{cueId, cueName, stopOnEndClip}; }
};

}  // namespace Orvik::Gacha
