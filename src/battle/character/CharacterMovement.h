#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Battle {

// How a character moves; the movement button toggles between them.
enum class CharacterMovement : std::int32_t { Walk = 0, Run = 1, Sneak = 2, Dying = 3 };

constexpr auto EnumEntries(CharacterMovement) {
    using enum CharacterMovement;
    return std::to_array<EnumEntry<CharacterMovement>>({{Walk, "Walk"}, {Run, "Run"}, {Sneak, "Sneak"}, {Dying, "Dying"}});
}

}  // namespace Orvik::Battle
