#pragma once
#include <cstdint>

#include "src/models/SkillIconViewModel.h"

namespace Orvik::UI {

// The skill detail row of the character screens as the skill popup fills it (the characters'
// widgets implement it on a component).
class ISkillDetail {
public:
    virtual ~ISkillDetail() = default;
    // The view model must carry a skill; the description shown is of `descriptionLevel`.
    virtual void SetSkill(const SkillIconViewModel& viewModel, std::int32_t descriptionLevel) = 0;
};

}  // namespace Orvik::UI
