/*
 * Names the animation state for an open or closed flag.
 */
#pragma once

namespace Orvik::Battle {

class InGameAnimationStateNameTranslator {
public:
    static const char* BoolToOpenOrCloseStateName(bool open) { return open ? "open" : "close"; }
};

}  // namespace Orvik::Battle
