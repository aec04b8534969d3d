/*
 * Builds a one-line text form of a slot's character, with the flag written as True or False.
 */
#include "src/matchmaking/BattleMatchMakingCharacterParam.h"

namespace Orvik {

std::string BattleMatchMakingCharacterParam::ToString() const {
    return "BattleMatchMakingCharacterParam { Index = " + std::to_string(index_) + ", isKiller = " + (isKiller_ ? "True" : "False") +
           ", CharacterWithSkin = " + characterWithSkin_.ToString() + " }";
}

}  // namespace Orvik
