#pragma once
#include <any>

#include "src/battle/hud/cinematics/ITimelineEvent.h"

namespace Orvik::GachaStage {

// Shows a capsule of this draw with the pop of its level. It carries nothing.
class PopItemCapsuleTimelineEvent : public Timeline::ITimelineEvent {
public:
    std::any GetArgument() const override { return {}; }
};

}  // namespace Orvik::GachaStage
