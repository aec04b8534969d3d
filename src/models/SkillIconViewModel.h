#pragma once
#include <optional>

#include "src/models/SkillModel.h"

namespace Orvik {

// A change request to a skill icon: only what it carries is applied, so one icon can be given its
// skill once and a flag later by a model that carries only that flag.
struct SkillIconViewModel {
    std::optional<SkillModel> Skill;
    std::optional<bool> GrayOut;
    std::optional<bool> Highlight;
    std::optional<bool> SelectFrame;
    std::optional<bool> ShowNoticeBadge;
    std::optional<bool> ShowSkillLevel;
};

}  // namespace Orvik
