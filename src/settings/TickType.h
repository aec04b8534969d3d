#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik {

// Events of the battle ticker.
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

constexpr auto EnumEntries(TickType) {
    using enum TickType;
    return std::to_array<EnumEntry<TickType>>({{OnExitOpened, "OnExitOpened"},
                                               {OnHalfTimeAgo, "OnHalfTimeAgo"},
                                               {OnRemainingOneMinutes, "OnRemainingOneMinutes"},
                                               {OnTimeOver, "OnTimeOver"},
                                               {OnDeadSurvivor, "OnDeadSurvivor"},
                                               {OnExitSurvivor, "OnExitSurvivor"},
                                               {OnNearByKiller, "OnNearByKiller"},
                                               {OnTowerUnlocked, "OnTowerUnlocked"},
                                               {OnPickFail, "OnPickFail"},
                                               {OnSpawnTreasure, "OnSpawnTreasure"},
                                               {OnPickTreasure, "OnPickTreasure"},
                                               {OnDropTreasure, "OnDropTreasure"},
                                               {None, "None"}});
}

}  // namespace Orvik
