#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik {

// What earns the killer immortal power; the key set of the game settings' power table.
enum class ImmortalPowerTriggerType : std::int32_t { TowerUnlocked = 0, PossessionCanceled = 1, SurvivorDying = 2 };

constexpr auto EnumEntries(ImmortalPowerTriggerType) {
    using enum ImmortalPowerTriggerType;
    return std::to_array<EnumEntry<ImmortalPowerTriggerType>>({{TowerUnlocked, "TowerUnlocked"},
                                                               {PossessionCanceled, "PossessionCanceled"},
                                                               {SurvivorDying, "SurvivorDying"}});
}

}  // namespace Orvik
