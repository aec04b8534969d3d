/*
 * Asks the held skill for its rate at each call; without a skill progress is 0.
 */
#include "src/battle/hud/input/ActiveSkillCoolDownProgression.h"

#include "src/battle/skill/InGameSkill.h"

namespace Orvik::Battle {

float ActiveSkillCoolDownProgression::Progress() const { return Skill ? Skill->CoolDownRate() : 0.0f; }

}  // namespace Orvik::Battle
