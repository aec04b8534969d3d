#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvik::MasterData {
class SkillEffectMasterData;
class SkillMasterData;
class SkillOverrideEffectMasterData;
}  // namespace Orvik::MasterData

namespace Orvik {

// One skill of a character at the level the player has reached in it (0: not learned).
// Two models are equal when they are the same skill, whatever their levels.
class SkillModel {
public:
    // Throws std::invalid_argument without a master record.
    SkillModel(std::shared_ptr<const MasterData::SkillMasterData> masterData, std::int32_t level);

    const std::shared_ptr<const MasterData::SkillMasterData>& MasterData() const { return masterData_; }
    std::int32_t Level() const { return level_; }
    // The number of level entries of the master record.
    std::int32_t MaxLevel() const { return maxLevel_; }
    const std::string& Id() const;

    bool Learned() const { return level_ > 0; }
    // Exactly at the top: a level above the number of entries is not at maximum.
    bool IsLevelMax() const { return level_ == maxLevel_; }
    // The skill points from Level() up to `targetLevel`; entry k costs the step from level k to k + 1.
    // A target beyond the last entry throws std::out_of_range.
    std::int32_t CalculateLevelUpCost(std::int32_t targetLevel) const;
    // Of the current level's entry; a skill that is not learned (or above its entries) throws
    // std::out_of_range.
    std::vector<std::shared_ptr<const MasterData::SkillEffectMasterData>> GetEffects() const;
    std::shared_ptr<const MasterData::SkillOverrideEffectMasterData> GetOverrideEffect() const;

    friend bool operator==(const SkillModel& a, const SkillModel& b) { return a.Id() == b.Id(); }

private:
    std::shared_ptr<const MasterData::SkillMasterData> masterData_;
    std::int32_t level_;
    std::int32_t maxLevel_;
};

}  // namespace Orvik

template <>
struct std::hash<Orvik::SkillModel> {
    std::size_t operator()(const Orvik::SkillModel& skill) const noexcept { return std::hash<std::string>{}(skill.Id()); }
};
