#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::MasterData {

// The side of a character, in and out of battle; playable characters are killers or survivors.
enum class InGameCharacterRole : std::int32_t { Killer = 0, Survivor = 1, Mob = 2, ImmortalKiller = 3, MimicSurvivor = 4 };

constexpr auto EnumEntries(InGameCharacterRole) {
    using enum InGameCharacterRole;
    return std::to_array<EnumEntry<InGameCharacterRole>>({{Killer, "Killer"},
                                                          {Survivor, "Survivor"},
                                                          {Mob, "Mob"},
                                                          {ImmortalKiller, "ImmortalKiller"},
                                                          {MimicSurvivor, "MimicSurvivor"}});
}

}  // namespace Orvik::MasterData
