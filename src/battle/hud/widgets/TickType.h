#pragma once
#include "src/settings/TickType.h"

namespace Orvik::Battle {

// What a ticker notice is about: the game settings' own enumeration, which lists the centre ones.
using TickType = Orvik::TickType;

}  // namespace Orvik::Battle
