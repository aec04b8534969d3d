#include "services/backend/functions/SkillAvailability.h"

#include "services/backend/functions/FunctionSession.h"
#include "src/data/SkillSlotStatus.h"
#include "src/data/SkillStairsStatus.h"

namespace Orvik::Services::Backend::Functions {

SkillAvailability::SkillAvailability(FunctionSession& session, PlayerState& player)
    : session_(session), player_(player) {
    for (const auto& item : session.Inventory(player.PlayerId())) {
        if (item.itemClass == "Character") {
            if (auto id = GameTables::CanonicalId(item.itemId)) ownedCharacters_.insert(*id);
        } else if (item.itemClass == "ShareableSkill") {
            ownedSkillItems_.insert(item.itemId);
        }
    }
}

bool SkillAvailability::Learned(const std::string& characterId, const std::string& skillId) {
    for (const auto& stairs : player_.Read<std::vector<SharedModel::SkillStairsStatus>>("SkillStairsStatus")) {
        if (GameTables::CanonicalId(stairs.CharacterId) != characterId) continue;
        for (const auto& step : stairs.Steps) {
            if (step.SkillId == skillId && step.Level >= 1) return true;
        }
    }
    return false;
}

bool SkillAvailability::CanEquip(const std::string& characterId, SharedModels::PlayerRole role,
                                 const std::string& skillId) {
    auto range = session_.Tables().SkillSharingRange(skillId);
    if (!range || *range != role) return false;
    if (ownedSkillItems_.count(skillId) || Learned(characterId, skillId)) return true;
    for (const auto& owned : ownedCharacters_) {
        if (owned != characterId && session_.Tables().CharacterRole(owned) == role && Learned(owned, skillId))
            return true;
    }
    return false;
}

void SkillAvailability::PruneSlots() {
    auto slots = player_.Read<std::vector<SharedModel::SkillSlotStatus>>("SkillSlotStatus");
    bool changed = false;
    for (auto& slot : slots) {
        auto id = GameTables::CanonicalId(slot.CharacterId);
        auto role = id ? session_.Tables().CharacterRole(*id) : std::nullopt;
        for (auto& skillId : slot.SkillIds) {
            if (skillId.empty() || (role && CanEquip(*id, *role, skillId))) continue;
            skillId.clear();
            changed = true;
        }
    }
    if (changed) player_.Write("SkillSlotStatus", slots);
}

}  // namespace Orvik::Services::Backend::Functions
