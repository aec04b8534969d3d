#pragma once
#include <cstddef>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "EquipSkills" {"CharacterId", "SkillIds"}: stores a character's four skill slots ("" for an empty
// slot). Each skill must be one the player may equip on that character (SkillAvailability) and
// appear once. Answers the character's SkillSlotStatus. Refusals: "CHARACTER_NOT_FOUND",
// "INVALID_SLOT_COUNT", "SKILL_NOT_AVAILABLE", "DUPLICATE_SKILL".
class EquipSkillsFunction {
public:
    static constexpr const char* Name = "EquipSkills";
    static constexpr std::size_t kSlotCount = 4;
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
