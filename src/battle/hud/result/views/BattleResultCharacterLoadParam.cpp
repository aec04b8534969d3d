/*
 * Formats a load parameter as one line of text for reading, with its fields by name and its flags
 * as True or False.
 */
#include "src/battle/hud/result/views/BattleResultCharacterLoadParam.h"

namespace Orvik::Battle {

std::string BattleResultCharacterLoadParam::ToString() const {
    auto flag = [](bool value) { return value ? "True" : "False"; };
    return "BattleResultCharacterLoadParam { Index = " + std::to_string(Index) + ", CharacterId = " + CharacterId +
           ", SkinId = " + SkinId + ", IsLoseSurvivor = " + flag(IsLoseSurvivor) + ", isMe = " + flag(isMe) + " }";
}

}  // namespace Orvik::Battle
