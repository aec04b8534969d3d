#include "services/backend/functions/GrowthSkillStairsFunction.h"

#include <algorithm>
#include <stdexcept>

#include "services/backend/functions/CharacterRecords.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using Skill = SharedModel::SkillStairsTable::Skill;

const Skill* FindSkill(const SharedModel::SkillStairsTable& table, const std::string& skillId) {
    auto it = std::find_if(table.Skills.begin(), table.Skills.end(), [&](const Skill& s) { return s.Id == skillId; });
    return it == table.Skills.end() ? nullptr : &*it;
}

std::int64_t Cost(const Skill& skill, std::int32_t fromLevel, std::int32_t toLevel) {
    std::int64_t cost = 0;
    for (auto level = fromLevel; level < toLevel; ++level) {
        auto step = skill.LevelUpCost.at(static_cast<std::size_t>(level));
        if (step < 0) throw std::logic_error("skill " + skill.Id + " has a negative level-up cost");
        cost += step;
    }
    return cost;
}

}  // namespace

CloudFunctionAnswer GrowthSkillStairsFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto characterId = GameTables::CanonicalId(args.Text("CharacterId"));
    auto skillId = args.Text("SkillId");
    auto level = args.Int("Level");
    if (!characterId || !session.Tables().IsCatalogItemOfClass(*characterId, "Character")) {
        throw FunctionRefusal("CHARACTER_NOT_FOUND");
    }
    const auto* table = session.Tables().SkillStairs(*characterId);
    const auto* skill = table ? FindSkill(*table, skillId) : nullptr;
    if (!skill || skill->StepIndex < 0) throw FunctionRefusal("SKILL_NOT_FOUND");
    auto maxLevel = static_cast<std::int32_t>(skill->LevelUpCost.size());
    if (level < 1 || level > maxLevel) throw FunctionRefusal("INVALID_LEVEL");

    auto& player = session.Caller();
    auto stairs = CharacterRecords::Stairs(player, *characterId);
    auto step = static_cast<std::size_t>(skill->StepIndex);
    std::int32_t current = 0;
    if (step < stairs.Steps.size()) {
        if (stairs.Steps[step].SkillId != skillId) throw FunctionRefusal("STEP_ALREADY_LEARNED");
        current = stairs.Steps[step].Level;
    } else if (step == stairs.Steps.size()) {
        if (step > 0) {
            const auto& previous = stairs.Steps[step - 1];
            const auto* previousSkill = FindSkill(*table, previous.SkillId);
            if (!previousSkill || previous.Level < static_cast<std::int32_t>(previousSkill->LevelUpCost.size())) {
                throw FunctionRefusal("STEP_LOCKED");
            }
        }
    } else {
        throw FunctionRefusal("STEP_LOCKED");
    }
    if (level <= current) throw FunctionRefusal("INVALID_LEVEL");

    auto status = CharacterRecords::Status(player, session.Tables(), *characterId);
    auto cost = Cost(*skill, current, level);
    if (status.SkillPoint < cost) throw FunctionRefusal("INSUFFICIENT_SKILL_POINT");

    status.SkillPoint -= static_cast<std::int32_t>(cost);
    if (step < stairs.Steps.size()) {
        stairs.Steps[step].Level = level;
    } else {
        stairs.Steps.push_back({skillId, level});
    }
    stairs.CharacterId = *characterId;
    CharacterRecords::PutStatus(player, status);
    CharacterRecords::PutStairs(player, stairs);
    return CloudFunctionAnswer::Ok(Json::Dump(stairs));
}

}  // namespace Orvik::Services::Backend::Functions
