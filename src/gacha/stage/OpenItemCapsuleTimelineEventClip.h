#pragma once
#include "src/gacha/stage/GachaStageItemCapsuleView.h"
#include "src/gacha/stage/GachaStageTimelineEventClip.h"
#include "src/gacha/stage/OpenItemCapsuleTimelineEvent.h"

namespace Orvik::GachaStage {

// Opens the capsule named by its receiver (`capsuleView`).
class OpenItemCapsuleTimelineEventClip : public GachaStageTimelineEventClip<OpenItemCapsuleTimelineEvent, GachaStageItemCapsuleView> {};

}  // namespace Orvik::GachaStage
