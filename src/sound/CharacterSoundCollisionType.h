#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// What a body brushes through while it moves; each name is the variant's selector label.
enum class CharacterSoundCollisionType : std::int32_t { None = 0, Bush = 1 };

constexpr auto EnumEntries(CharacterSoundCollisionType) {
    using enum CharacterSoundCollisionType;
    return std::to_array<EnumEntry<CharacterSoundCollisionType>>({{None, "None"}, {Bush, "Bush"}});
}

}  // namespace Orvik::Sound
