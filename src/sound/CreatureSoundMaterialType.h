#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// The ground a creature's footsteps are chosen by; each name is the variant's selector label.
enum class CreatureSoundMaterialType : std::int32_t { Plain = 0, Shallow = 1 };

constexpr auto EnumEntries(CreatureSoundMaterialType) {
    using enum CreatureSoundMaterialType;
    return std::to_array<EnumEntry<CreatureSoundMaterialType>>({{Plain, "Plain"}, {Shallow, "Shallow"}});
}

}  // namespace Orvik::Sound
