#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "src/data/CharacterWithSkin.h"

namespace Orvik {

// The character that one player slot shows: slot 0 is the local player, 1 to 4 the others. The
// screens publish it when a slot's character changes; the background follows it.
class BattleMatchMakingCharacterParam {
public:
    BattleMatchMakingCharacterParam(int index, bool isKiller, Orvik::CharacterWithSkin characterWithSkin)
        : index_(index), isKiller_(isKiller), characterWithSkin_(std::move(characterWithSkin)) {}

    int Index() const { return index_; }
    bool isKiller() const { return isKiller_; }
    const Orvik::CharacterWithSkin& CharacterWithSkin() const { return characterWithSkin_; }

    // "BattleMatchMakingCharacterParam { Index = 1, isKiller = False, CharacterWithSkin = ... }"
    std::string ToString() const;

    friend bool operator==(const BattleMatchMakingCharacterParam&, const BattleMatchMakingCharacterParam&) = default;

private:
    int index_;
    bool isKiller_;
    Orvik::CharacterWithSkin characterWithSkin_;
};

}  // namespace Orvik
