#pragma once
#include "src/network/SimplePhysicsAttribute.h"

namespace Orvik::Battle {

using SimplePhysicsAttribute = Network::SimplePhysicsAttribute;

}  // namespace Orvik::Battle
