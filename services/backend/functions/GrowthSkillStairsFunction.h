#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "GrowthSkillStairs" {"CharacterId", "SkillId", "Level"}: learns a skill of the character's stairs
// (level 1) or raises it to the given level, paying the character's skill points: reaching level n
// costs the skill's LevelUpCost[n - 1]. Steps are climbed in order, one skill per step, and a step
// opens once the skill of the step before is at its highest level. Answers the character's
// SkillStairsStatus. Refusals: "CHARACTER_NOT_FOUND", "SKILL_NOT_FOUND", "INVALID_LEVEL",
// "STEP_LOCKED", "STEP_ALREADY_LEARNED", "INSUFFICIENT_SKILL_POINT".
class GrowthSkillStairsFunction {
public:
    static constexpr const char* Name = "GrowthSkillStairs";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
