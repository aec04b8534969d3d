#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik {

// The effect a bullet or melee hit shows on a surface.
enum class OnHitEffectType : std::int32_t { Animal = 0, Iron = 1, Sand = 2, Stone = 3, Water = 4 };

constexpr auto EnumEntries(OnHitEffectType) {
    using enum OnHitEffectType;
    return std::to_array<EnumEntry<OnHitEffectType>>(
        {{Animal, "Animal"}, {Iron, "Iron"}, {Sand, "Sand"}, {Stone, "Stone"}, {Water, "Water"}});
}

}  // namespace Orvik
