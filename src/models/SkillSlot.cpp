/*
 * Compares and edits the row of optional skills, matching by SkillModel equality and so by id
 * alone.
 */
#include "src/models/SkillSlot.h"

#include <algorithm>

namespace Orvik {

SkillSlot SkillSlot::Empty() { return SkillSlot(std::vector<std::optional<SkillModel>>(MaxSlotCount)); }

bool SkillSlot::IsSame(const SkillSlot& other) const { return skills_ == other.skills_; }

void SkillSlot::SetSkill(const SkillModel& skill) {
    // Must run before the search for an empty entry, or a held skill would be entered twice. A
    // skill passed at level 3 also clears an entry holding it at level 1.
    if (const auto held = std::find(skills_.begin(), skills_.end(), skill); held != skills_.end()) {
        held->reset();
        return;
    }
    if (const auto empty = std::find(skills_.begin(), skills_.end(), std::nullopt); empty != skills_.end()) {
        *empty = skill;
    }
}

}  // namespace Orvik
