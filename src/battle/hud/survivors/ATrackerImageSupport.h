#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Orvik::Battle {

class Trackable;

// Chooses the sprite of a tracker's icon for what it tracks; the tracker HUD calls it for each
// shown tracker of its type.
class ATrackerImageSupport : public Platform::Core::Behaviour {
public:
    // Authored.
    std::vector<std::shared_ptr<const Platform::UI::Sprite>> sprites;

    ATrackerImageSupport() = default;
    ATrackerImageSupport(const ATrackerImageSupport& other) = default;

    virtual void UpdateSprite(Platform::UI::Image* image, Trackable* trackable) = 0;
};

}  // namespace Orvik::Battle
