#pragma once
#include "src/battle/hud/trackers/ATrackerImageSupport.h"

namespace Orvik::Battle {

// The marker of a character found by sensing: the second sprite while that character is dying,
// the first otherwise. Other trackables are left alone.
class TrackerImageSupport_OnDetectedSensingCharacterTrackable : public ATrackerImageSupport {
public:
    void UpdateSprite(Platform::UI::Image* image, Trackable* trackable) override;
};

}  // namespace Orvik::Battle
