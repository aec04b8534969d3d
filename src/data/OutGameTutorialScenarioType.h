/*
 * Defines the tutorials and pairs each value with its text name through EnumEntries, a constexpr
 * table that must gain a row whenever the enum gains a value.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik {

// The out-of-battle tutorials.
enum class OutGameTutorialScenarioType : std::int32_t { CharacterStory = 0, Gacha = 1, PortableItem = 2 };

constexpr auto EnumEntries(OutGameTutorialScenarioType) {
    using enum OutGameTutorialScenarioType;
    return std::to_array<EnumEntry<OutGameTutorialScenarioType>>(
        {{CharacterStory, "CharacterStory"}, {Gacha, "Gacha"}, {PortableItem, "PortableItem"}});
}

}  // namespace Orvik
