#pragma once
#include <string>
#include <tuple>

namespace Orvik::Battle {

// Asks the result background to show one participant's body on a slot (0 to 3 survivors in record
// order, 4 the killer).
struct BattleResultCharacterLoadParam {
    int Index = 0;
    std::string CharacterId;
    std::string SkinId;  // empty: the character's default skin
    bool IsLoseSurvivor = false;
    bool isMe = false;

    bool operator==(const BattleResultCharacterLoadParam&) const = default;
    // Field order, for structured unpacking.
    auto AsTuple() const { return std::tie(Index, CharacterId, SkinId, IsLoseSurvivor, isMe); }
    // "BattleResultCharacterLoadParam { Index = 4, CharacterId = ..., ... }".
    std::string ToString() const;
};

}  // namespace Orvik::Battle
