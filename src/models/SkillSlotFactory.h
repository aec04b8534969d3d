#pragma once
#include <memory>
#include <vector>

#include "src/data/SkillSlotStatus.h"
#include "src/data/SkillStairsStatus.h"
#include "src/models/SkillSlot.h"

namespace Orvik {

// Builds a character's skill slot from the backend's slot status, each skill at its stairs level.
class SkillSlotFactory {
public:
    // One entry per id of the slot status: "" is an empty entry, any other id the skill of that id
    // at the level of the first stairs step naming it (1 when none does). An id that no record has
    // throws InvalidOperationException.
    static SkillSlot Build(const std::vector<std::shared_ptr<const MasterData::SkillMasterData>>& skills,
                           const SharedModel::SkillSlotStatus& slotStatus,
                           const SharedModel::SkillStairsStatus& stairsStatus);
};

}  // namespace Orvik
