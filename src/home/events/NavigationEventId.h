#pragma once
#include "src/data/NavigationEventId.h"

namespace Orvik::Home {

// What a screen asks the lobby character to say; the data layer's enumeration.
using NavigationEventId = Orvik::NavigationEventId;

}  // namespace Orvik::Home
