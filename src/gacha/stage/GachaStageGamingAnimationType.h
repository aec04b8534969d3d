/*
 * Defines the opening stagings and the name of each value; the unnamed parameter only selects the
 * overload, and a new value needs its own entry there.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::GachaStage {

// The opening staging of a staged draw.
enum class GachaStageGamingAnimationType : std::int32_t { Normal = 0, Rare = 1, HighRare = 2, PickUp = 3 };

constexpr auto EnumEntries(GachaStageGamingAnimationType) {
    using enum GachaStageGamingAnimationType;
    return std::to_array<EnumEntry<GachaStageGamingAnimationType>>(
        {{Normal, "Normal"}, {Rare, "Rare"}, {HighRare, "HighRare"}, {PickUp, "PickUp"}});
}

}  // namespace Orvik::GachaStage
