#pragma once

namespace Orvik::Battle {

class SurvivorAnimationController;

// The survivor's authored animation data: its actions and aimed-move composites over the states of
// the shipped survivor animator controller, and the override set of each motion type. Template
// builders put it on a fresh controller before the controller wakes.
class SurvivorAnimationControllerTemplate {
public:
    static void Author(SurvivorAnimationController& controller);
};

}  // namespace Orvik::Battle
