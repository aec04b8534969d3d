#pragma once
#include <any>

#include "src/battle/hud/cinematics/ITimelineEvent.h"

namespace Orvik::GachaStage {

// Lets the reveal's skin series play the unlock of the skin just granted. It carries nothing.
class PlayUnlockVariationAnimationIfNeedTimelineEvent : public Timeline::ITimelineEvent {
public:
    std::any GetArgument() const override { return {}; }
};

}  // namespace Orvik::GachaStage
