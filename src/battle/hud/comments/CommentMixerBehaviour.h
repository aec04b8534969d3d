#pragma once
#include "platform/timeline/TimelineBehaviour.h"

namespace Orvik::Battle {

// The mixer of a comment track; it reacts to nothing.
class CommentMixerBehaviour : public Platform::Timeline::TimelineBehaviour {};

}  // namespace Orvik::Battle
