#pragma once
#include "src/gacha/stage/GachaStageItemCapsuleView.h"
#include "src/gacha/stage/GachaStageTimelineEventClip.h"
#include "src/gacha/stage/PopItemCapsuleTimelineEvent.h"

namespace Orvik::GachaStage {

// Pops the capsule named by its receiver (`capsuleView`).
class PopItemCapsuleTimelineEventClip : public GachaStageTimelineEventClip<PopItemCapsuleTimelineEvent, GachaStageItemCapsuleView> {};

}  // namespace Orvik::GachaStage
