/*
 * Reads and replaces one character's entry inside two stored collections, a map of statuses and a
 * list of skill stairs. Each write loads the whole collection, changes the entries of that
 * character and stores it all again. Both sides match characters through one comparison, so
 * callers must pass ids that are already canonical.
 */
#include "services/backend/functions/CharacterRecords.h"

#include <map>
#include <vector>

#include "services/backend/functions/GameTables.h"
#include "services/backend/functions/PlayerState.h"

namespace Orvik::Services::Backend::Functions {
namespace {

constexpr const char* kStatusKey = "CharacterStatus";
constexpr const char* kStairsKey = "SkillStairsStatus";

// Only the stored id is converted; characterId is compared as it stands. A stored id without a
// canonical form matches nothing.
bool SameCharacter(const std::string& stored, const std::string& characterId) {
    return GameTables::CanonicalId(stored) == characterId;
}

}  // namespace

SharedModels::CharacterStatus CharacterRecords::Status(PlayerState& player, GameTables& tables,
                                                       const std::string& characterId) {
    // Matches on the id inside the status, not on the map key.
    for (const auto& [key, status] : player.Read<std::map<std::string, SharedModels::CharacterStatus>>(kStatusKey)) {
        if (SameCharacter(status.CharacterId, characterId)) return status;
    }
    SharedModels::CharacterStatus status;
    status.CharacterId = characterId;
    auto table = tables.CharacterExpTable();
    status.Level = table ? table->GetLevelFromExp(0) : 1;
    return status;
}

void CharacterRecords::PutStatus(PlayerState& player, const SharedModels::CharacterStatus& status) {
    auto all = player.Read<std::map<std::string, SharedModels::CharacterStatus>>(kStatusKey);
    // Clears the character's entries under every spelling first; otherwise an old one could remain
    // beside the new one and be found by Status instead.
    std::erase_if(all, [&](const auto& entry) { return SameCharacter(entry.second.CharacterId, status.CharacterId); });
    all[status.CharacterId] = status;
    player.Write(kStatusKey, all);
}

SharedModel::SkillStairsStatus CharacterRecords::Stairs(PlayerState& player, const std::string& characterId) {
    for (const auto& stairs : player.Read<std::vector<SharedModel::SkillStairsStatus>>(kStairsKey)) {
        if (SameCharacter(stairs.CharacterId, characterId)) return stairs;
    }
    return {characterId, {}};
}

void CharacterRecords::PutStairs(PlayerState& player, const SharedModel::SkillStairsStatus& stairs) {
    auto all = player.Read<std::vector<SharedModel::SkillStairsStatus>>(kStairsKey);
    std::vector<SharedModel::SkillStairsStatus> kept;
    bool placed = false;
    // The first entry of the character is replaced and later duplicates are dropped: putting B
    // into A, B, B, C gives A, B, C. With empty Steps no entry of B is kept.
    for (auto& entry : all) {
        if (!SameCharacter(entry.CharacterId, stairs.CharacterId)) {
            kept.push_back(std::move(entry));
        } else if (!placed && !stairs.Steps.empty()) {
            kept.push_back(stairs);  // keeps the character's place in the list
            placed = true;
        }
    }
    if (!placed && !stairs.Steps.empty()) kept.push_back(stairs);
    player.Write(kStairsKey, kept);
}

}  // namespace Orvik::Services::Backend::Functions
