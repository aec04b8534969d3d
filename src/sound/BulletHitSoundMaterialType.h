#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// The surface a bullet hit sounds of; each name is the label of the "Bullet" selector.
enum class BulletHitSoundMaterialType : std::int32_t { Creatures = 0, Dirt = 1, Rock = 2, Metal = 3, Water = 4 };

constexpr auto EnumEntries(BulletHitSoundMaterialType) {
    using enum BulletHitSoundMaterialType;
    return std::to_array<EnumEntry<BulletHitSoundMaterialType>>(
        {{Creatures, "Creatures"}, {Dirt, "Dirt"}, {Rock, "Rock"}, {Metal, "Metal"}, {Water, "Water"}});
}

}  // namespace Orvik::Sound
