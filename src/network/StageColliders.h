#pragma once
#include <string>

#include "src/network/StageAsset.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Network {

// The layer number of a layer name of the stage format.
int StageLayer(const std::string& name);

// Puts the collider a stage or body asset describes on the object.
void AddStageCollider(Platform::Core::GameObject& object, const StageCollider& collider);

}  // namespace Orvik::Network
