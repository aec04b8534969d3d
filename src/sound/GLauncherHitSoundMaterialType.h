#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// The ground a grenade explodes on; each name is the label of the "Explosion" selector.
enum class GLauncherHitSoundMaterialType : std::int32_t { Plain = 0, Shallow = 1 };

constexpr auto EnumEntries(GLauncherHitSoundMaterialType) {
    using enum GLauncherHitSoundMaterialType;
    return std::to_array<EnumEntry<GLauncherHitSoundMaterialType>>({{Plain, "Plain"}, {Shallow, "Shallow"}});
}

}  // namespace Orvik::Sound
