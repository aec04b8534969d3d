/*
 * Defines the kinds of HUD tracker with fixed 32-bit values and pairs them with their names in a
 * table usable at compile time. EnumEntries takes an unnamed enum value so that overload
 * resolution picks this table by type; which value is passed makes no difference.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Battle {

// What a HUD tracker points at; the tracker HUD picks its marker by this.
enum class TrackerType : std::int32_t {
    Killer = 0,
    Tower = 1,
    UnlockedTower = 2,
    ItemBox = 3,
    Exit = 4,
    Survivor = 5,
    DetectSensing = 6,
    Mob = 7,
    Messenger = 8,
    Treasure = 9,
    ImmortalKiller = 10,
    DyingSurvivor = 11,
};

constexpr auto EnumEntries(TrackerType) {
    using enum TrackerType;
    // The array's size follows from the list, so a new enumerator needs its own entry here; the
    // compiler does not ask for a missing one.
    return std::to_array<EnumEntry<TrackerType>>({{Killer, "Killer"},
                                                  {Tower, "Tower"},
                                                  {UnlockedTower, "UnlockedTower"},
                                                  {ItemBox, "ItemBox"},
                                                  {Exit, "Exit"},
                                                  {Survivor, "Survivor"},
                                                  {DetectSensing, "DetectSensing"},
                                                  {Mob, "Mob"},
                                                  {Messenger, "Messenger"},
                                                  {Treasure, "Treasure"},
                                                  {ImmortalKiller, "ImmortalKiller"},
                                                  {DyingSurvivor, "DyingSurvivor"}});
}

}  // namespace Orvik::Battle
