#pragma once
#include "platform/core/Component.h"

namespace Orvik::Debugging {

// The debug matchmaking panel on the battle top screen; its owner shows or hides its object.
class BattleTopDebugView : public Platform::Core::Behaviour {};

}  // namespace Orvik::Debugging
