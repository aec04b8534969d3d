#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "ResetSkillStairs" {"CharacterId"}: pays title data "SkillStairsResetPrice", forgets the
// character's stairs and gives back every skill point spent on them; slots lose the skills the
// player may no longer equip. Answers the character's CharacterStatus. Refusals:
// "CHARACTER_NOT_FOUND", "NOTHING_TO_RESET", "RESET_UNAVAILABLE", "INSUFFICIENT_FUNDS".
class ResetSkillStairsFunction {
public:
    static constexpr const char* Name = "ResetSkillStairs";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
