/*
 * Loads a skill effect from the reader and exposes the sound held inside its linked sound asset.
 */
#include "src/masterdata/SkillEffectMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/SoundMasterDataAsset.h"

namespace Orvik::MasterData {

std::shared_ptr<const Sound::SoundMasterData> SkillEffectMasterData::SoundEffectMasterData() const {
    auto asset = soundEffectMasterData_.lock();
    if (!asset) return nullptr;
    // Aliasing constructor: the result points at the value inside the asset but shares ownership
    // of the whole asset. The value therefore stays valid for as long as the caller holds the
    // pointer, even after the local lock is gone.
    return std::shared_ptr<const Sound::SoundMasterData>(asset, &asset->Value());
}

void SkillEffectMasterData::Read(MasterDataReader& in) {
    // This override replaces the base version, so without this call the inherited part would not
    // be read.
    IdentifiedMasterData::Read(in);
    in.Field("skillTriggerTemplateAsset", skillTriggerTemplateAsset_);
    // SkillTriggerConditionTemplateAssets() returns this list; the stored key is shorter than the
    // getter's name.
    in.Field("conditionTemplateAssets", conditionTemplateAssets_);
    in.Field("skillLifeCycleTemplateAsset", skillLifeCycleTemplateAsset_);
    in.Field("skillEffectTemplateAsset", skillEffectTemplateAsset_);
    in.Field("skillRangeTemplateAsset", skillRangeTemplateAsset_);
    in.Field("visualEffectOnOwnerTemplate", visualEffectOnOwnerTemplate_);
    in.Field("visualEffectOnCharacterTemplate", visualEffectOnCharacterTemplate_);
    in.Field("effectOnOwnerWatcher", effectOnOwnerWatcher_);
    in.Field("passiveSkillAvailableType", passiveSkillAvailableType_);
    in.Field("activeSkillMotionType", activeSkillMotionType_);
    in.Field("hideWeaponOnActiveSkillMotion", hideWeaponOnActiveSkillMotion_);
    in.Field("soundEffectMasterData", soundEffectMasterData_);
    in.Field("usageCountLimited", usageCountLimited_);
    in.Field("usageCount", usageCount_);
    in.Field("coolTime", coolTime_);
    in.Field("globalCoolTime", globalCoolTime_);
    in.Field("activationMessage", activationMessage_);
    in.Field("isShowMessageInStatus", isShowMessageInStatus_);
    in.Field("doNotPlaySoundOnReTrigger", doNotPlaySoundOnReTrigger_);
}

}  // namespace Orvik::MasterData
