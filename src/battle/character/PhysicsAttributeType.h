#pragma once
#include "src/settings/PhysicsAttributeType.h"

namespace Orvik::Battle {

// What a surface is made of: picks footstep sounds and hit effects. One enumeration with the game
// settings' maps, which are keyed by it.
using PhysicsAttributeType = Orvik::PhysicsAttributeType;

}  // namespace Orvik::Battle
