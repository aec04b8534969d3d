#pragma once
#include "src/network/IPhysicsAttribute.h"

namespace Orvik::Battle {

// Stage objects carry their surface material from the stage scene's build, so the interface is
// the stage's.
using IPhysicsAttribute = Network::IPhysicsAttribute;

}  // namespace Orvik::Battle
