#pragma once
#include <cstdint>

namespace Orvik::Battle {

// Selects the survivor's animation set for the weapon in hand.
enum class SurvivorMotionType : std::int32_t {
    None = 0,
    MedicalKit = 1,
    Katana = 2,
    HandGun = 3,
    ShotGun = 4,
    GrenadeLauncher = 5,
    Rifle = 6,
};

}  // namespace Orvik::Battle
