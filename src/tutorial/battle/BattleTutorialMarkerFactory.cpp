/*
 * Clones the tutorial marker template into the scene at a world position with no rotation and
 * returns the clone's marker component.
 */
#include "src/tutorial/battle/BattleTutorialMarkerFactory.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"

namespace Orvik::Tutorial {

BattleTutorialMarkerFactory::BattleTutorialMarkerFactory(std::shared_ptr<Platform::Core::GameObject> markerTemplate)
    : template_(std::move(markerTemplate)) {}

BattleTutorialMarker* BattleTutorialMarkerFactory::Create(Platform::Math::Vector3 position) {
    // A null template passes the constructor and is refused here, at the first attempt to make a
    // marker.
    if (!template_) throw std::logic_error("The marker factory has no template");
    auto* go = Platform::Core::Instantiate(template_.get());
    go->transform()->SetPositionAndRotation(position, Platform::Math::Quaternion::identity());
    return go->GetComponent<BattleTutorialMarker>();
}

}  // namespace Orvik::Tutorial
