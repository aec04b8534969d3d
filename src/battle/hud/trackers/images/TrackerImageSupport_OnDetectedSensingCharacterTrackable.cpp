/*
 * Finds out by a cast whether the trackable is of the sensed kind, then picks a sprite by the
 * state of its character. A failed cast or a null image ends the call early.
 */
#include "src/battle/hud/trackers/images/TrackerImageSupport_OnDetectedSensingCharacterTrackable.h"

#include "platform/ui/Image.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/OnDetectedSensingCharacterTrackable.h"

namespace Orvik::Battle {

void TrackerImageSupport_OnDetectedSensingCharacterTrackable::UpdateSprite(Platform::UI::Image* image, Trackable* trackable) {
    auto* sensed = dynamic_cast<OnDetectedSensingCharacterTrackable*>(trackable);
    if (!sensed || !image) return;
    auto* character = sensed->target.get();
    // A character that no longer exists counts as not dying and gets index 0.
    const std::size_t index = character && character->IsDying() ? 1 : 0;
    // An authored list shorter than that leaves the picture as it is.
    if (index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace Orvik::Battle
