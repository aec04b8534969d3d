/*
 * Destroys the game object of each placed record when the component awakes, passing over empty
 * targets.
 */
#include "src/network/PlacedNetworkObjectTool.h"

namespace Orvik::Network {

void PlacedNetworkObjectTool::Awake() {
    for (const auto& record : placedObjects_)
        if (auto* target = record.Target.get()) Destroy(target->gameObject());
}

}  // namespace Orvik::Network
