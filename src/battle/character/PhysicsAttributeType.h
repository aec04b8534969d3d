#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Battle {

// What a surface is made of: picks footstep sounds and hit effects.
enum class PhysicsAttributeType : std::int32_t { Animal = 0, Iron = 1, Sand = 2, Stone = 3, Water = 4, Dirt = 5, Grass = 6, Wood = 7 };

constexpr auto EnumEntries(PhysicsAttributeType) {
    using enum PhysicsAttributeType;
    return std::to_array<EnumEntry<PhysicsAttributeType>>({{Animal, "Animal"},
                                                            {Iron, "Iron"},
                                                            {Sand, "Sand"},
                                                            {Stone, "Stone"},
                                                            {Water, "Water"},
                                                            {Dirt, "Dirt"},
                                                            {Grass, "Grass"},
                                                            {Wood, "Wood"}});
}

}  // namespace Orvik::Battle
