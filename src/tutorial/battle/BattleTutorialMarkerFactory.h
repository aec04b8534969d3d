#pragma once
#include <memory>

#include "platform/math/Vector3.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Tutorial {

class BattleTutorialMarker;

// The container's maker of markers from one template; the steps go through the marker manager.
class BattleTutorialMarkerFactory {
public:
    explicit BattleTutorialMarkerFactory(std::shared_ptr<Platform::Core::GameObject> markerTemplate);

    // A copy of the template at `position`, unturned.
    BattleTutorialMarker* Create(Platform::Math::Vector3 position);

private:
    std::shared_ptr<Platform::Core::GameObject> template_;
};

}  // namespace Orvik::Tutorial
