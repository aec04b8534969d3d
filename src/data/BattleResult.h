/*
 * Defines the outcome of a battle, the outcome for one player and a player's connection state,
 * each with a table that pairs its values with their names. The EnumEntries overloads ignore the
 * value they are given; its type alone picks the table. An enumerator added to an enum needs its
 * own line in the matching table, since nothing here checks that the two agree.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::SharedModels {

// The outcome of a whole battle.
enum class BattleResult : std::int32_t {
    // After None the values run from the survivors' clearest win to the killer's, with Draw in the
    // middle at 3.
    None = 0,
    SurvivorPerfectWin = 1,
    SurvivorWin = 2,
    Draw = 3,
    KillerWin = 4,
    KillerPerfectWin = 5,
};

// How one player's battle ended.
enum class PlayerResult : std::int32_t { None = 0, Escaped = 1, Dying = 2, LostConnection = 3 };

// A player's connection state at the end of a battle.
enum class PlayerConnectionState : std::int32_t { Playing = 0, RetiredWithPenalty = 1, Retired = 2, Finished = 3 };

constexpr auto EnumEntries(BattleResult) {
    using enum BattleResult;
    // std::to_array takes the length from the list, so a new entry needs no count to be changed.
    return std::to_array<EnumEntry<BattleResult>>({{None, "None"},
                                                   {SurvivorPerfectWin, "SurvivorPerfectWin"},
                                                   {SurvivorWin, "SurvivorWin"},
                                                   {Draw, "Draw"},
                                                   {KillerWin, "KillerWin"},
                                                   {KillerPerfectWin, "KillerPerfectWin"}});
}

constexpr auto EnumEntries(PlayerResult) {
    using enum PlayerResult;
    return std::to_array<EnumEntry<PlayerResult>>(
        {{None, "None"}, {Escaped, "Escaped"}, {Dying, "Dying"}, {LostConnection, "LostConnection"}});
}

constexpr auto EnumEntries(PlayerConnectionState) {
    using enum PlayerConnectionState;
    return std::to_array<EnumEntry<PlayerConnectionState>>(
        {{Playing, "Playing"}, {RetiredWithPenalty, "RetiredWithPenalty"}, {Retired, "Retired"}, {Finished, "Finished"}});
}

}  // namespace Orvik::SharedModels
