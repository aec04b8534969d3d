#pragma once
#include <string>

#include "src/data/CharacterStatus.h"
#include "src/data/SkillStairsStatus.h"

namespace Orvik::Services::Backend::Functions {

class GameTables;
class PlayerState;

// A player's per-character records in read-only data, found by canonical character id whatever
// spelling they were stored under, and written back under that id.
class CharacterRecords {
public:
    // A character without a stored status is at the level its table gives no experience (1 without a
    // table) with no skill points.
    static SharedModels::CharacterStatus Status(PlayerState& player, GameTables& tables,
                                                const std::string& characterId);
    static void PutStatus(PlayerState& player, const SharedModels::CharacterStatus& status);

    static SharedModel::SkillStairsStatus Stairs(PlayerState& player, const std::string& characterId);
    // Stairs without steps are removed.
    static void PutStairs(PlayerState& player, const SharedModel::SkillStairsStatus& stairs);
};

}  // namespace Orvik::Services::Backend::Functions
