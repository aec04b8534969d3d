#pragma once
#include <string>

#include "platform/timeline/TimelineBehaviour.h"

namespace Orvik::Battle {

// The behaviour of a comment clip: only its text, which playing ignores.
class CommentBehaviour : public Platform::Timeline::TimelineBehaviour {
public:
    std::string commentText = "Comment";
};

}  // namespace Orvik::Battle
