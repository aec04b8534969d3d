#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// What a body wears, for the cloth noise of its movement; each name is the variant's selector label.
enum class CharacterSoundBodyType : std::int32_t { Cotton = 0, Leather = 1, Props = 2 };

constexpr auto EnumEntries(CharacterSoundBodyType) {
    using enum CharacterSoundBodyType;
    return std::to_array<EnumEntry<CharacterSoundBodyType>>({{Cotton, "Cotton"}, {Leather, "Leather"}, {Props, "Props"}});
}

}  // namespace Orvik::Sound
