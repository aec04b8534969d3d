/*
 * Turns a door's on and off changes into tween playback and sound, on being open. Null parts are
 * skipped, so a door may lack the tween or either sound.
 */
#include "src/battle/world/DoorBehaviour.h"

#include "platform/tween/TweenAnimation.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

void DoorBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    tweenAnimation = map.Map(tweenAnimation);
    onOpenSE = map.Map(onOpenSE);
    onCloseSE = map.Map(onCloseSE);
}

void DoorBehaviour::OnTurnOn() {
    if (tweenAnimation) tweenAnimation->DOPlayForward();
    if (onOpenSE) onOpenSE->Play();
}

void DoorBehaviour::OnTurnOff() {
    if (tweenAnimation) tweenAnimation->DOPlayBackwards();
    if (onCloseSE) onCloseSE->Play();
}

}  // namespace Orvik::Battle
