#pragma once
#include <set>
#include <string>

#include "src/data/PlayerRole.h"

namespace Orvik::Services::Backend::Functions {

class FunctionSession;
class PlayerState;

// Which shareable skills a player may put into a character's slots: a skill shareable with the
// character's side that the character learned on its stairs, that another owned character of that
// side learned, or that the player holds as a shareable-skill item.
class SkillAvailability {
public:
    SkillAvailability(FunctionSession& session, PlayerState& player);

    bool CanEquip(const std::string& characterId, SharedModels::PlayerRole role, const std::string& skillId);
    // After learned skills were taken away: empties every slot entry that can no longer be equipped.
    void PruneSlots();

private:
    bool Learned(const std::string& characterId, const std::string& skillId);

    FunctionSession& session_;
    PlayerState& player_;
    std::set<std::string> ownedCharacters_;
    std::set<std::string> ownedSkillItems_;
};

}  // namespace Orvik::Services::Backend::Functions
