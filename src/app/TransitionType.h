/*
 * Numbers the transition kinds and pairs each with its name.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik {

enum class TransitionType : std::int32_t { None = 0, Dissolve = 1, Blood = 2 };

constexpr auto EnumEntries(TransitionType) {
    using enum TransitionType;
    // A new kind needs its own row; the compiler does not ask for it.
    return std::to_array<EnumEntry<TransitionType>>({{None, "None"}, {Dissolve, "Dissolve"}, {Blood, "Blood"}});
}

}  // namespace Orvik
