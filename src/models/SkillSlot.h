#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "src/models/SkillModel.h"

namespace Orvik {

// The skills a character takes into battle: a row of entries of fixed length, each a skill or empty.
class SkillSlot {
public:
    static constexpr std::int32_t MaxSlotCount = 4;

    // A new slot of MaxSlotCount empty entries.
    static SkillSlot Empty();

    explicit SkillSlot(std::vector<std::optional<SkillModel>> skills) : skills_(std::move(skills)) {}

    const std::vector<std::optional<SkillModel>>& Skills() const { return skills_; }

    // Same length and, entry by entry, both empty or the same skill (levels do not count).
    bool IsSame(const SkillSlot& other) const;
    // Toggles `skill`: empties the entry holding it, or else puts it into the first empty entry;
    // a full slot without it stays as it is.
    void SetSkill(const SkillModel& skill);

private:
    std::vector<std::optional<SkillModel>> skills_;
};

}  // namespace Orvik
