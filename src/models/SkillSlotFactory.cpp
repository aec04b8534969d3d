/*
 * Joins three lists into a slot: the status ids give the order, the master records the skills and
 * the stairs steps the levels. The result is as long as the id list, which need not be
 * MaxSlotCount.
 */
#include "src/models/SkillSlotFactory.h"

#include <algorithm>

#include "src/data/Exceptions.h"
#include "src/masterdata/SkillMasterData.h"

namespace Orvik {

SkillSlot SkillSlotFactory::Build(const std::vector<std::shared_ptr<const MasterData::SkillMasterData>>& skills,
                                  const SharedModel::SkillSlotStatus& slotStatus,
                                  const SharedModel::SkillStairsStatus& stairsStatus) {
    std::vector<std::optional<SkillModel>> entries;
    entries.reserve(slotStatus.SkillIds.size());
    for (const auto& skillId : slotStatus.SkillIds) {
        // Keeps the position of the ids after it; without this branch an empty id would go into
        // the record search below.
        if (skillId.empty()) {
            entries.emplace_back();
            continue;
        }
        const auto master = std::find_if(skills.begin(), skills.end(),
                                         [&](const auto& skill) { return skill && skill->Id() == skillId; });
        // One unknown id gives up the whole build; no partial slot is returned.
        if (master == skills.end()) {
            throw InvalidOperationException("The skill slot of " + slotStatus.CharacterId + " names the skill " + skillId +
                                            ", which no skill record has");
        }
        const auto step = std::find_if(stairsStatus.Steps.begin(), stairsStatus.Steps.end(),
                                       [&](const auto& status) { return status.SkillId == skillId; });
        // Ids A, "" and B with a single step naming A at level 3 give A at 3, an empty entry and B
        // at 1.
        entries.emplace_back(SkillModel(*master, step == stairsStatus.Steps.end() ? 1 : step->Level));
    }
    return SkillSlot(std::move(entries));
}

}  // namespace Orvik
