#pragma once
#include <any>

#include "src/battle/hud/cinematics/ITimelineEvent.h"

namespace Orvik::GachaStage {

// Hides a capsule: it is gone once opened. It carries nothing.
class OpenItemCapsuleTimelineEvent : public Timeline::ITimelineEvent {
public:
    std::any GetArgument() const override { return {}; }
};

}  // namespace Orvik::GachaStage
