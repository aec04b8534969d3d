#pragma once
#include "platform/core/Component.h"
#include "src/battle/skill/InGameInventory.h"

namespace Orvik::Battle {

// The networked inventory object of a character; `inventory` is the character's item list.
class NetworkInventory : public Platform::Core::Behaviour {
public:
    NetworkInventory() = default;
    NetworkInventory(const NetworkInventory& other) : Behaviour(other) {}

    InGameInventory inventory;
};

}  // namespace Orvik::Battle
