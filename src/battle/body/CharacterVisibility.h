#pragma once
#include <cstdint>

namespace Orvik::Battle {

// How a body shows to the local player's character.
enum class CharacterVisibility : std::int32_t { Visible = 0, Stealth = 1, FriendlyStealth = 2, Hidden = 3 };

}  // namespace Orvik::Battle
