#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LocalizedString.h"
#include "src/data/Enum.h"
#include "src/data/PlayerRole.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

class SkillEffectMasterData;
class SkillOverrideEffectMasterData;

enum class SkillType : std::int32_t {
    UniqueActiveSkill = 0,
    UniquePassiveSkill = 1,
    ShareablePassiveSkill = 2,
    BuffPassiveSkill = 3,
    // Its levels' override effects change the skill each override targets.
    EnhanceSkill = 4,
};

constexpr auto EnumEntries(SkillType) {
    using enum SkillType;
    return std::to_array<EnumEntry<SkillType>>({{UniqueActiveSkill, "UniqueActiveSkill"},
                                                {UniquePassiveSkill, "UniquePassiveSkill"},
                                                {ShareablePassiveSkill, "ShareablePassiveSkill"},
                                                {BuffPassiveSkill, "BuffPassiveSkill"},
                                                {EnhanceSkill, "EnhanceSkill"}});
}

// One level of a skill, stored inside the skill.
class SkillLevel {
public:
    std::vector<std::shared_ptr<const SkillEffectMasterData>> SkillEffects() const { return LockAll(skillEffects_); }
    // Null when the level overrides nothing.
    std::shared_ptr<const SkillOverrideEffectMasterData> SkillOverrideEffect() const { return overrideEffect_.lock(); }
    // The cost of raising the skill to this level.
    std::int32_t LevelUpCost() const { return levelUpCost_; }
    // Throws the localisation system's error when the reference cannot be resolved.
    std::string Description() const { return description_.GetLocalizedString(); }

    void Read(MasterDataReader& in);

private:
    std::vector<std::weak_ptr<const SkillEffectMasterData>> skillEffects_;
    std::weak_ptr<const SkillOverrideEffectMasterData> overrideEffect_;
    std::int32_t levelUpCost_ = 0;
    Platform::Localization::LocalizedString description_;
};

// Which side may use a skill when it is shared, stored inside the skill.
class SharingRange {
public:
    SharedModels::PlayerRole PlayerRole() const { return playerRole_; }
    std::int32_t LevelLimit() const { return levelLimit_; }

    void Read(MasterDataReader& in);

private:
    SharedModels::PlayerRole playerRole_ = SharedModels::PlayerRole::Killer;
    std::int32_t levelLimit_ = 1;
};

// A skill: its name, type, icon, sharing and one entry per level (entry k is level k + 1, so the
// number of entries is the maximum level).
class SkillMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "SkillMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const std::string& DisplayName() const { return displayName_; }
    MasterData::SkillType SkillType() const { return skillType_; }
    const std::vector<SkillLevel>& SkillLevels() const { return skillLevels_; }
    const AssetReference& ButtonIcon() const { return buttonIcon_; }
    const MasterData::SharingRange& SharingRange() const { return sharingRange_; }

private:
    std::string displayName_;
    MasterData::SkillType skillType_ = MasterData::SkillType::UniqueActiveSkill;
    std::vector<SkillLevel> skillLevels_;
    AssetReference buttonIcon_;
    MasterData::SharingRange sharingRange_;
};

}  // namespace Orvik::MasterData
