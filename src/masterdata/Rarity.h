#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::MasterData {

// The rarity of skins and profile titles.
enum class Rarity : std::int32_t { N = 0, R = 1, S = 2, SS = 3, UR = 4 };

constexpr auto EnumEntries(Rarity) {
    using enum Rarity;
    return std::to_array<EnumEntry<Rarity>>({{N, "N"}, {R, "R"}, {S, "S"}, {SS, "SS"}, {UR, "UR"}});
}

}  // namespace Orvik::MasterData
