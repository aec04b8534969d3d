#pragma once
#include <string>

namespace Orvik::Battle {

// Asks the result background to show one participant's body on a slot (0 to 3 survivors in record
// order, 4 the killer).
struct BattleResultCharacterLoadParam {
    int Index = 0;
    std::string CharacterId;
    std::string SkinId;  // empty: the character's default skin
    bool IsLoseSurvivor = false;
    bool isMe = false;

    // Copies and structured bindings go field by field, in this order.
    bool operator==(const BattleResultCharacterLoadParam&) const = default;
    // "BattleResultCharacterLoadParam { Index = 4, CharacterId = ..., ... }".
    std::string ToString() const;
};

}  // namespace Orvik::Battle
