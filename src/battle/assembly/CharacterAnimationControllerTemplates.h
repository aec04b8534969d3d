#pragma once

namespace Orvik::Battle {

class FloaterCharacterAnimationController;
class ImmortalKillerCharacterAnimationController;
class KillerCharacterAnimationController;
class RunnerAnimationController;

// The authored animation data of the shipped killer, immortal killer and mobs: their actions and
// move composites over the states of their animator controllers under assets/Animation. Template
// builders put it on a fresh controller before the controller wakes (the survivor's is
// SurvivorAnimationControllerTemplate).
class CharacterAnimationControllerTemplates {
public:
    static void Author(RunnerAnimationController& controller);
    static void Author(FloaterCharacterAnimationController& controller);
    static void Author(KillerCharacterAnimationController& controller);
    static void Author(ImmortalKillerCharacterAnimationController& controller);
};

}  // namespace Orvik::Battle
