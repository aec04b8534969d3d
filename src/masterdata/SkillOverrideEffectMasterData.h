/*
 * Describes changes to one skill as a target and pairs of flag and value. Read fills them and the
 * accessors return them raw: no value accessor looks at its flag, so callers ask the matching
 * Enable method first. The target is held weakly and locked on request.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// A declaration is enough for the smart pointers here; code that looks inside the skill includes
// its header.
class SkillMasterData;

// What an enhance skill's level changes in another skill's effects: each value replaces the
// target's only when its flag is set.
class SkillOverrideEffectMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "SkillOverrideEffectMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    // Null when no target was set or its record is gone. The returned pointer keeps the record
    // alive while the caller holds it.
    std::shared_ptr<const SkillMasterData> TargetSkill() const { return targetSkill_.lock(); }
    bool EnableOverrideLifeCycle() const { return enableOverrideLifeCycle_; }
    const AssetReference& SkillLifeCycleTemplateAsset() const { return skillLifeCycleTemplateAsset_; }
    bool EnableOverrideEffect() const { return enableOverrideEffect_; }
    const AssetReference& SkillEffectTemplateAsset() const { return skillEffectTemplateAsset_; }
    bool EnableOverrideRange() const { return enableOverrideRange_; }
    const AssetReference& SkillRangeTemplateAsset() const { return skillRangeTemplateAsset_; }
    bool EnableOverrideUsageCount() const { return enableOverrideUsageCount_; }
    std::int32_t UsageCount() const { return usageCount_; }
    bool EnableOverrideCoolTime() const { return enableOverrideCoolTime_; }
    float CoolTime() const { return coolTime_; }

private:
    std::weak_ptr<const SkillMasterData> targetSkill_;
    bool enableOverrideLifeCycle_ = false;
    AssetReference skillLifeCycleTemplateAsset_;
    bool enableOverrideEffect_ = false;
    AssetReference skillEffectTemplateAsset_;
    bool enableOverrideRange_ = false;
    AssetReference skillRangeTemplateAsset_;
    bool enableOverrideUsageCount_ = false;
    // Zero is also the value before Read, so only the flag tells an override to zero from no
    // override.
    std::int32_t usageCount_ = 0;
    bool enableOverrideCoolTime_ = false;
    float coolTime_ = 0.0f;
};

}  // namespace Orvik::MasterData
