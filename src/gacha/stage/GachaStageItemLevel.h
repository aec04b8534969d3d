#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::GachaStage {

// The stage's level scale of a drawn item; 0 is no level (a rarity the settings do not map).
enum class GachaStageItemLevel : std::int32_t { R = 1, SR = 2, SSR = 3 };

constexpr auto EnumEntries(GachaStageItemLevel) {
    using enum GachaStageItemLevel;
    return std::to_array<EnumEntry<GachaStageItemLevel>>({{R, "R"}, {SR, "SR"}, {SSR, "SSR"}});
}

}  // namespace Orvik::GachaStage
