/*
 * Lists the item classes of the catalog and pairs each with its exact text. EnumEntries is chosen
 * by argument type and ignores the value passed in. A new class needs both an enumerator and a
 * table line, as nothing here ties the two together.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::SharedModels {

// The backend catalog's item classes; each name is the catalog's class text, lower-case ones included.
enum class CatalogItemItemClass : std::int32_t {
    // The numbers are written out, so moving a line does not change a value; inserting a class in
    // the middle must not renumber the others if their numbers are kept anywhere.
    Character = 0,
    Frame = 1,
    Icon = 2,
    Skin = 3,
    LoginPack = 4,
    Portable = 5,
    PresentBox = 6,
    PresentBoxKey = 7,
    // The enumerator copies the catalog's spelling, so name and text stay identical even where
    // that breaks the naming style of the others.
    rm_loginpack = 8,
    rm_stone = 9,
    ShareableSkill = 10,
    Ticket = 11,
    Title = 12,
    Weapon = 13,
};

constexpr auto EnumEntries(CatalogItemItemClass) {
    using enum CatalogItemItemClass;
    return std::to_array<EnumEntry<CatalogItemItemClass>>({{Character, "Character"},
                                                           {Frame, "Frame"},
                                                           {Icon, "Icon"},
                                                           {Skin, "Skin"},
                                                           {LoginPack, "LoginPack"},
                                                           {Portable, "Portable"},
                                                           {PresentBox, "PresentBox"},
                                                           {PresentBoxKey, "PresentBoxKey"},
                                                           {rm_loginpack, "rm_loginpack"},
                                                           {rm_stone, "rm_stone"},
                                                           {ShareableSkill, "ShareableSkill"},
                                                           {Ticket, "Ticket"},
                                                           {Title, "Title"},
                                                           {Weapon, "Weapon"}});
}

}  // namespace Orvik::SharedModels
