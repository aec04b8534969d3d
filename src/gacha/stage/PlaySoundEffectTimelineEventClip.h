/*
 * Pairs the sound-effect event, stop flag included, with the shared sound clip base.
 */
#pragma once
#include "src/gacha/stage/GachaSoundTimelineEventClip.h"
#include "src/gacha/stage/PlaySoundEffectTimelineEvent.h"

namespace Orvik::Gacha {

class PlaySoundEffectTimelineEventClip : public GachaSoundTimelineEventClip<PlaySoundEffectTimelineEvent> {};

}  // namespace Orvik::Gacha
