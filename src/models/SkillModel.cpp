/*
 * Answers costs and effects for a skill from the level entries of its shared master record. The
 * entry reads go through one checked accessor, so a level outside the table ends in an exception
 * instead of a bad read.
 */
#include "src/models/SkillModel.h"

#include <stdexcept>

#include "src/masterdata/SkillMasterData.h"

namespace Orvik {

namespace {
const MasterData::SkillLevel& LevelEntry(const MasterData::SkillMasterData& master, std::int32_t index) {
    const auto& levels = master.SkillLevels();
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) {
        throw std::out_of_range("Skill " + master.Id() + " has no level entry " + std::to_string(index));
    }
    return levels[static_cast<std::size_t>(index)];
}
}  // namespace

SkillModel::SkillModel(std::shared_ptr<const MasterData::SkillMasterData> masterData, std::int32_t level)
    : masterData_(std::move(masterData)), level_(level) {
    // Tests the member, since the parameter has been moved from, and must come before the next
    // line dereferences it.
    if (!masterData_) throw std::invalid_argument("A skill model needs its master record");
    maxLevel_ = static_cast<std::int32_t>(masterData_->SkillLevels().size());
}

const std::string& SkillModel::Id() const { return masterData_->Id(); }

// From level 2 to 5 this adds entries 2, 3 and 4. A target at or below the current level costs 0.
std::int32_t SkillModel::CalculateLevelUpCost(std::int32_t targetLevel) const {
    std::int32_t cost = 0;
    for (std::int32_t index = level_; index < targetLevel; ++index) cost += LevelEntry(*masterData_, index).LevelUpCost();
    return cost;
}

std::vector<std::shared_ptr<const MasterData::SkillEffectMasterData>> SkillModel::GetEffects() const {
    // Entry n - 1 holds the effects of level n: level 3 reads entry 2, and level 0 asks for -1 and
    // throws.
    return LevelEntry(*masterData_, level_ - 1).SkillEffects();
}

std::shared_ptr<const MasterData::SkillOverrideEffectMasterData> SkillModel::GetOverrideEffect() const {
    return LevelEntry(*masterData_, level_ - 1).SkillOverrideEffect();
}

}  // namespace Orvik
