/*
 * Describes one skill effect as plain data: asset references to its templates, playback choices, a
 * sound link, and limits on use. Three enums classify who sees the owner's visual effect, when a
 * passive is available and which motion is played; each has a table pairing its values with names.
 * Read fills the members, which until then hold the defaults given at their declarations. The
 * getters only report what is stored, so applying limits and cool time is left to the code that
 * uses them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/Enum.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::Sound {
class SoundMasterData;
}

namespace Orvik::MasterData {

// Only declared here, which is why SoundEffectMasterData() is defined in the source file: it has
// to look inside the asset.
class SoundMasterDataAsset;

// Who sees a visual effect.
enum class SkillTargetType : std::int32_t { All = 0, Ally = 1, Enemy = 2, None = 3 };

// The unnamed parameter serves only to pick the overload by enum type; its value is not used.
constexpr auto EnumEntries(SkillTargetType) {
    using enum SkillTargetType;
    // The explicit element type lets the braced pairs convert, and the array length follows from
    // the list. A new enumerator needs a pair here too, since nothing in this code makes the
    // compiler check that the list is complete.
    return std::to_array<EnumEntry<SkillTargetType>>({{All, "All"}, {Ally, "Ally"}, {Enemy, "Enemy"}, {None, "None"}});
}

// When a passive effect is available.
enum class PassiveSkillAvailableType : std::int32_t { Always = 0, Alive = 1, None = 2 };

constexpr auto EnumEntries(PassiveSkillAvailableType) {
    using enum PassiveSkillAvailableType;
    // None also exists in the other two enums; using enum inside each function keeps the names
    // from clashing.
    return std::to_array<EnumEntry<PassiveSkillAvailableType>>({{Always, "Always"}, {Alive, "Alive"}, {None, "None"}});
}

// The motion the owner plays when an active skill fires.
enum class ActiveSkillMotionType : std::int32_t {
    // The numbers are fixed explicitly, so adding or reordering enumerators does not shift the
    // existing values.
    None = 0,
    SkillMotion = 1,
    ApproachTerminal = 2,
    BeforeTimeline = 3,
    AfterTimeline = 4,
    AttackSkill = 5,
};

constexpr auto EnumEntries(ActiveSkillMotionType) {
    using enum ActiveSkillMotionType;
    return std::to_array<EnumEntry<ActiveSkillMotionType>>({{None, "None"},
                                                            {SkillMotion, "SkillMotion"},
                                                            {ApproachTerminal, "ApproachTerminal"},
                                                            {BeforeTimeline, "BeforeTimeline"},
                                                            {AfterTimeline, "AfterTimeline"},
                                                            {AttackSkill, "AttackSkill"}});
}

// One effect of a skill level: the templates the battle's skill system builds it from, its sound,
// usage limit and cool time. Its id is parsed as a GUID by the battle.
class SkillEffectMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "SkillEffectMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const AssetReference& SkillTriggerTemplateAsset() const { return skillTriggerTemplateAsset_; }
    const std::vector<AssetReference>& SkillTriggerConditionTemplateAssets() const { return conditionTemplateAssets_; }
    const AssetReference& SkillLifeCycleTemplateAsset() const { return skillLifeCycleTemplateAsset_; }
    const AssetReference& SkillEffectTemplateAsset() const { return skillEffectTemplateAsset_; }
    const AssetReference& SkillRangeTemplateAsset() const { return skillRangeTemplateAsset_; }
    const AssetReference& VisualEffectOnOwnerTemplate() const { return visualEffectOnOwnerTemplate_; }
    const AssetReference& VisualEffectOnCharacterTemplate() const { return visualEffectOnCharacterTemplate_; }
    SkillTargetType EffectOnOwnerWatcher() const { return effectOnOwnerWatcher_; }
    // The return type needs its namespace because the getter has the same name as the enum and
    // hides it inside the class. ActiveSkillMotionType() and the two matching fields are written
    // this way for the same reason.
    MasterData::PassiveSkillAvailableType PassiveSkillAvailableType() const { return passiveSkillAvailableType_; }
    MasterData::ActiveSkillMotionType ActiveSkillMotionType() const { return activeSkillMotionType_; }
    bool HideWeaponOnActiveSkillMotion() const { return hideWeaponOnActiveSkillMotion_; }
    // Null when the effect has no sound.
    std::shared_ptr<const Sound::SoundMasterData> SoundEffectMasterData() const;
    // UsageCount() returns its number whether or not this is true, so read the two together: with
    // the defaults, false and 0, the 0 does not mean that no uses are left.
    bool UsageCountLimited() const { return usageCountLimited_; }
    std::int32_t UsageCount() const { return usageCount_; }
    float CoolTime() const { return coolTime_; }
    bool GlobalCoolTime() const { return globalCoolTime_; }
    const std::string& ActivationMessage() const { return activationMessage_; }
    bool IsShowMessageInStatus() const { return isShowMessageInStatus_; }
    bool DoNotPlaySoundOnReTrigger() const { return doNotPlaySoundOnReTrigger_; }

private:
    AssetReference skillTriggerTemplateAsset_;
    std::vector<AssetReference> conditionTemplateAssets_;
    AssetReference skillLifeCycleTemplateAsset_;
    AssetReference skillEffectTemplateAsset_;
    AssetReference skillRangeTemplateAsset_;
    AssetReference visualEffectOnOwnerTemplate_;
    AssetReference visualEffectOnCharacterTemplate_;
    SkillTargetType effectOnOwnerWatcher_ = SkillTargetType::All;
    MasterData::PassiveSkillAvailableType passiveSkillAvailableType_ = MasterData::PassiveSkillAvailableType::Always;
    MasterData::ActiveSkillMotionType activeSkillMotionType_ = MasterData::ActiveSkillMotionType::None;
    bool hideWeaponOnActiveSkillMotion_ = false;
    // Weak, so the effect does not keep the sound asset alive; SoundEffectMasterData() also
    // returns null once the asset has expired.
    std::weak_ptr<const SoundMasterDataAsset> soundEffectMasterData_;
    bool usageCountLimited_ = false;
    std::int32_t usageCount_ = 0;
    float coolTime_ = 0.0f;
    bool globalCoolTime_ = false;
    std::string activationMessage_;
    bool isShowMessageInStatus_ = false;
    bool doNotPlaySoundOnReTrigger_ = false;
};

}  // namespace Orvik::MasterData
