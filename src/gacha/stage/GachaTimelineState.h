/*
 * Numbers the fifteen steps of the staged draw and pairs each with its text. GachaStageScenes
 * walks the entries to make a player and an address for each step, so a step missing from the list
 * would get neither.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::GachaStage {

// The steps of the staged draw, each played as a timeline of its own.
enum class GachaTimelineState : std::int32_t {
    TapStart = 0,
    PlayingStage1 = 1,
    PlayingStage2 = 2,
    PlayingStage3 = 3,
    PlayingStage4 = 4,
    PlayingStageReverse = 5,
    PlayingStageResult = 6,
    Open1 = 7,
    Open2 = 8,
    Open3 = 9,
    RankUp1To2 = 10,
    RankUp2To3 = 11,
    PickUp = 12,
    Result = 13,
    // Its number follows Result, away from the other rank-ups (10 and 11), so a range test on the
    // values would not catch all three.
    RankUp1To3 = 14,
};

// The parameter has no name because only its type counts: it selects this overload, and callers
// pass GachaTimelineState{}.
constexpr auto EnumEntries(GachaTimelineState) {
    using enum GachaTimelineState;
    // std::to_array takes the length from the list, so a new step needs just its own line here.
    return std::to_array<EnumEntry<GachaTimelineState>>({{TapStart, "TapStart"},
                                                         {PlayingStage1, "PlayingStage1"},
                                                         {PlayingStage2, "PlayingStage2"},
                                                         {PlayingStage3, "PlayingStage3"},
                                                         {PlayingStage4, "PlayingStage4"},
                                                         {PlayingStageReverse, "PlayingStageReverse"},
                                                         {PlayingStageResult, "PlayingStageResult"},
                                                         {Open1, "Open1"},
                                                         {Open2, "Open2"},
                                                         {Open3, "Open3"},
                                                         {RankUp1To2, "RankUp1To2"},
                                                         {RankUp2To3, "RankUp2To3"},
                                                         {PickUp, "PickUp"},
                                                         {Result, "Result"},
                                                         {RankUp1To3, "RankUp1To3"}});
}

}  // namespace Orvik::GachaStage
