#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace Platform::UI {
class Image;
class Sprite;
}  // namespace Platform::UI

namespace Orvik::Battle {

class Trackable;

// Chooses a tracker marker's picture for its trackable each time the marker shows. Kept in this
// header alone (no out-of-line virtual), so views outside the tracker library can use it.
class ATrackerImageSupport : public Platform::Core::Behaviour {
public:
    ATrackerImageSupport() = default;
    ATrackerImageSupport(const ATrackerImageSupport& other) = default;

    std::vector<std::shared_ptr<const Platform::UI::Sprite>> sprites;

    virtual void UpdateSprite(Platform::UI::Image* image, Trackable* trackable) = 0;
};

}  // namespace Orvik::Battle
