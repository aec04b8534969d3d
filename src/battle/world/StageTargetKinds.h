#pragma once

namespace Orvik::Battle {

// Tells the characters which of their contextual targets are terminals, item boxes and pickables,
// which the character code cannot know of itself.
class StageTargetKinds {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace Orvik::Battle
