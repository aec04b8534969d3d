#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "src/battle/hud/cinematics/ITimelineEvent.h"

namespace Orvik::Gacha {

// A staged draw's music clip: the music to start when the clip starts.
class PlayBGMTimelineEvent : public Timeline::ITimelineEvent {
public:
    struct Argument {
        std::int32_t CueId = 0;
        std::string CueName;
    };

    std::int32_t cueId = 0;
    std::string cueName;

    // An Argument.
    std::any GetArgument() const override { return Argument{cueId, cueName}; }
};

}  // namespace Orvik::Gacha
