#pragma once
#include <memory>

#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

class InGameSkill;

// A skill's cool-down as a progression: empty right after use, full when ready.
class ActiveSkillCoolDownProgression : public IProgression {
public:
    explicit ActiveSkillCoolDownProgression(std::shared_ptr<InGameSkill> skill) : Skill(std::move(skill)) {}

    float Progress() const override;
    float MaxProgress() const override { return 1.0f; }

    const std::shared_ptr<InGameSkill> Skill;
};

}  // namespace Orvik::Battle
