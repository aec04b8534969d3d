#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Sound {

// Who may hear a character's voice in battle.
enum class InGameVoiceTarget : std::int32_t { Self = 0, SelfAndSurvivor = 1, SelfAndNotSurvivor = 2, All = 3 };

constexpr auto EnumEntries(InGameVoiceTarget) {
    using enum InGameVoiceTarget;
    return std::to_array<EnumEntry<InGameVoiceTarget>>(
        {{Self, "Self"}, {SelfAndSurvivor, "SelfAndSurvivor"}, {SelfAndNotSurvivor, "SelfAndNotSurvivor"}, {All, "All"}});
}

}  // namespace Orvik::Sound
