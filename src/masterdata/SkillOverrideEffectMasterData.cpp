/*
 * Fills an override record from its serialized fields: the base part first, then the target skill,
 * then each flag followed by the value it guards.
 */
#include "src/masterdata/SkillOverrideEffectMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/SkillMasterData.h"

namespace Orvik::MasterData {

// Flags and values are read independently: a value is stored even when its flag is false, so
// whoever applies the override must test the flag.
void SkillOverrideEffectMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("targetSkill", targetSkill_);
    in.Field("enableOverrideLifeCycle", enableOverrideLifeCycle_);
    in.Field("skillLifeCycleTemplateAsset", skillLifeCycleTemplateAsset_);
    in.Field("enableOverrideEffect", enableOverrideEffect_);
    in.Field("skillEffectTemplateAsset", skillEffectTemplateAsset_);
    in.Field("enableOverrideRange", enableOverrideRange_);
    in.Field("skillRangeTemplateAsset", skillRangeTemplateAsset_);
    in.Field("enableOverrideUsageCount", enableOverrideUsageCount_);
    in.Field("usageCount", usageCount_);
    in.Field("enableOverrideCoolTime", enableOverrideCoolTime_);
    in.Field("coolTime", coolTime_);
}

}  // namespace Orvik::MasterData
