#pragma once
#include <cstdint>

namespace Orvik::Battle {

// What a ticker notice is about; the ticker routes a notice to its centre line or its side list by it.
enum class TickType : std::int32_t {
    OnExitOpened = 0,
    OnHalfTimeAgo = 1,
    OnRemainingOneMinutes = 2,
    OnTimeOver = 3,
    OnDeadSurvivor = 4,
    OnExitSurvivor = 5,
    OnNearByKiller = 6,
    OnTowerUnlocked = 7,
    OnPickFail = 8,
    OnSpawnTreasure = 9,
    OnPickTreasure = 10,
    OnDropTreasure = 11,
    None = 12,
};

// The type of a stored number; throws std::out_of_range outside 0..12.
TickType ToTickType(std::int64_t value);

}  // namespace Orvik::Battle
