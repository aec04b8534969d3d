#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// The ground material a footstep sound is chosen by.
enum class CharacterSoundMaterialType : std::int32_t { Dirt = 0, Sand = 1, Rock = 2, Grass = 3, Shallow = 4, Wood = 5 };

constexpr auto EnumEntries(CharacterSoundMaterialType) {
    using enum CharacterSoundMaterialType;
    return std::to_array<EnumEntry<CharacterSoundMaterialType>>(
        {{Dirt, "Dirt"}, {Sand, "Sand"}, {Rock, "Rock"}, {Grass, "Grass"}, {Shallow, "Shallow"}, {Wood, "Wood"}});
}

}  // namespace Orvik::Sound
