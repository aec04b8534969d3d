/*
 * Pairs the music event with the shared sound clip base, adding no members.
 */
#pragma once
#include "src/gacha/stage/GachaSoundTimelineEventClip.h"
#include "src/gacha/stage/PlayBGMTimelineEvent.h"

namespace Orvik::Gacha {

class PlayBGMTimelineEventClip : public GachaSoundTimelineEventClip<PlayBGMTimelineEvent> {};

}  // namespace Orvik::Gacha
