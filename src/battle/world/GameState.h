#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Battle {

// Where a battle stands; the host replicates its own to the clients.
enum class GameState : std::int32_t {
    Preparing = 0,
    InBattle = 1,
    GameSet = 2,
    TutorialFinished = 3,
};

constexpr auto EnumEntries(GameState) {
    using enum GameState;
    return std::to_array<EnumEntry<GameState>>(
        {{Preparing, "Preparing"}, {InBattle, "InBattle"}, {GameSet, "GameSet"}, {TutorialFinished, "TutorialFinished"}});
}

}  // namespace Orvik::Battle
