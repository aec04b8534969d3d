#pragma once
#include "src/gacha/stage/GachaStagePickupView.h"
#include "src/gacha/stage/GachaStageTimelineEventClip.h"
#include "src/gacha/stage/PlayUnlockVariationAnimationIfNeedTimelineEvent.h"

namespace Orvik::GachaStage {

// Plays the series unlock on the reveal named by its receiver (`pickupView`).
class PlayUnlockVariationAnimationIfNeedTimelineEventClip
    : public GachaStageTimelineEventClip<PlayUnlockVariationAnimationIfNeedTimelineEvent, GachaStagePickupView> {};

}  // namespace Orvik::GachaStage
