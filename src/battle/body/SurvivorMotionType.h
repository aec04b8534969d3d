/*
 * Names the animation sets and gives each a fixed number and text, so that code and data can refer
 * to the same set.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Battle {

// The animation set a survivor uses for what it holds.
enum class SurvivorMotionType : std::int32_t {
    None = 0,
    MedicalKit = 1,
    Katana = 2,
    HandGun = 3,
    ShotGun = 4,
    GrenadeLauncher = 5,
    Rifle = 6,
};

// The unnamed argument serves only to select this overload by type. A new enumerator needs its own
// entry here, as the list isn't derived from the enum.
constexpr auto EnumEntries(SurvivorMotionType) {
    using enum SurvivorMotionType;
    return std::to_array<EnumEntry<SurvivorMotionType>>({{None, "None"},
                                                         {MedicalKit, "MedicalKit"},
                                                         {Katana, "Katana"},
                                                         {HandGun, "HandGun"},
                                                         {ShotGun, "ShotGun"},
                                                         {GrenadeLauncher, "GrenadeLauncher"},
                                                         {Rifle, "Rifle"}});
}

}  // namespace Orvik::Battle
