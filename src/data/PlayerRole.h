#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::SharedModels {

// The side a player plays out of battle.
enum class PlayerRole : std::int32_t { Killer = 0, Survivor = 1 };

constexpr auto EnumEntries(PlayerRole) {
    using enum PlayerRole;
    return std::to_array<EnumEntry<PlayerRole>>({{Killer, "Killer"}, {Survivor, "Survivor"}});
}

}  // namespace Orvik::SharedModels
