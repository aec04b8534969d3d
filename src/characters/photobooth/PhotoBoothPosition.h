/*
 * Defines the slot keys that a stage's position map uses and pairs each key with its text, which
 * stages use for slot object names and error messages.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::PhotoBooth {

// The slots of a stage in which models are placed.
enum class PhotoBoothPosition : std::int32_t {
    Character = 0,
    Item = 1,
    MortalKiller = 2,
    ImmortalKiller = 3,
    Avatar_MortalKiller = 4,
    Avatar_ImmortalKiller = 5,
};

// The argument only selects the overload by type; a new slot needs a pair here too.
constexpr auto EnumEntries(PhotoBoothPosition) {
    using enum PhotoBoothPosition;
    return std::to_array<EnumEntry<PhotoBoothPosition>>({{Character, "Character"},
                                                         {Item, "Item"},
                                                         {MortalKiller, "MortalKiller"},
                                                         {ImmortalKiller, "ImmortalKiller"},
                                                         {Avatar_MortalKiller, "Avatar_MortalKiller"},
                                                         {Avatar_ImmortalKiller, "Avatar_ImmortalKiller"}});
}

}  // namespace Orvik::PhotoBooth
