/*
 * Checks a character's whole set of skill slots first and only then rewrites the player's
 * SkillSlotStatus list, so a refused call stores nothing. The character is resolved to its
 * canonical id, which the availability check, the stored record and the search for the old record
 * all use.
 */
#include "services/backend/functions/EquipSkillsFunction.h"

#include <set>

#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/SkillAvailability.h"
#include "src/data/SkillSlotStatus.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer EquipSkillsFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto characterId = GameTables::CanonicalId(args.Text("CharacterId"));
    auto skillIds = args.TextList("SkillIds", 16);
    if (!characterId || !session.Tables().IsCatalogItemOfClass(*characterId, "Character")) {
        throw FunctionRefusal("CHARACTER_NOT_FOUND");
    }
    auto role = session.Tables().CharacterRole(*characterId);
    if (!role) throw FunctionRefusal("CHARACTER_NOT_FOUND");
    if (skillIds.size() != kSlotCount) throw FunctionRefusal("INVALID_SLOT_COUNT");

    auto& player = session.Caller();
    SkillAvailability availability(session, player);
    std::set<std::string> seen;
    for (const auto& skillId : skillIds) {
        // Empty slots are passed over before the duplicate test, so several may be empty: one
        // skill and three "" is a valid set.
        if (skillId.empty()) continue;
        if (!seen.insert(skillId).second) throw FunctionRefusal("DUPLICATE_SKILL");
        if (!availability.CanEquip(*characterId, *role, skillId)) throw FunctionRefusal("SKILL_NOT_AVAILABLE");
    }

    SharedModel::SkillSlotStatus stored{*characterId, skillIds};
    // One record per character, as the client requires: the first keeps its place, others go.
    std::vector<SharedModel::SkillSlotStatus> slots;
    bool placed = false;
    for (auto& slot : player.Read<std::vector<SharedModel::SkillSlotStatus>>("SkillSlotStatus")) {
        // Stored ids are compared in canonical form, so a record kept under another spelling of
        // the same character is replaced too. An id that does not resolve never matches, and its
        // record is kept.
        if (GameTables::CanonicalId(slot.CharacterId) != characterId) {
            slots.push_back(std::move(slot));
        } else if (!placed) {
            slots.push_back(stored);
            placed = true;
        }
    }
    if (!placed) slots.push_back(stored);
    player.Write("SkillSlotStatus", slots);
    return CloudFunctionAnswer::Ok(Json::Dump(stored));
}

}  // namespace Orvik::Services::Backend::Functions
