/*
 * Holds the data of one character as filled by a single Read and handed out through const getters.
 * Plain values and asset references are returned as stored, localised texts are resolved on the
 * call, and links to other records are held weakly and locked on the call. A linked record
 * therefore has to be kept alive by some other owner, and callers must expect a null link.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/LocalizedString.h"
#include "src/data/Enum.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik::MasterData {

// Forward declarations are enough for the weak and shared pointers below and keep this header from
// including the other records; code that uses a linked record includes its header itself.
class ImmortalKillerMasterData;
class MobMasterData;
class SkillMasterData;
class SkillStairsMasterData;
class WeaponMasterData;

// The survivor class shown on the character screen.
enum class SurvivorType : std::int32_t {
    AllRounder = 0,
    Attacker = 1,
    Butcher = 2,
    Chaser = 3,
    Engineer = 4,
    Gazer = 5,
    Medic = 6,
    Scout = 7,
};

// The parameter has no name because just its type matters: it selects this overload for
// SurvivorType.
constexpr auto EnumEntries(SurvivorType) {
    using enum SurvivorType;
    // Pairs each value with its text name. The array takes its length from the list, so a new
    // enumerator needs a pair here too, and the compiler does not report a forgotten one.
    return std::to_array<EnumEntry<SurvivorType>>({{AllRounder, "AllRounder"},
                                                   {Attacker, "Attacker"},
                                                   {Butcher, "Butcher"},
                                                   {Chaser, "Chaser"},
                                                   {Engineer, "Engineer"},
                                                   {Gazer, "Gazer"},
                                                   {Medic, "Medic"},
                                                   {Scout, "Scout"}});
}

// One playable or spawnable character: its side, the texts and ratings of the character screens
// and what the battle builds it from. Its id is also its catalog item id.
class CharacterMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "CharacterMasterData";

    // The id comes from the asset's GUID, not from its file name as with battle passes.
    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    InGameCharacterRole Role() const { return role_; }
    SurvivorType Type() const { return type_; }
    // "【ERROR】" when the reference cannot be resolved.
    std::string DisplayName() const;
    // Has the same fallback text as DisplayName.
    std::string Title() const;
    std::int32_t MaxHp() const { return maxHp_; }
    std::int32_t Age() const { return age_; }
    // Zero, the default, means that no age is given: 17 answers true, while 0 and negative values
    // answer false.
    bool HasAge() const { return age_ > 0; }
    float AttackDamageScale() const { return attackDamageScale_; }
    std::int32_t Difficulty() const { return difficulty_; }
    std::int32_t Attack() const { return attack_; }
    std::int32_t Move() const { return move_; }
    std::int32_t Search() const { return search_; }
    std::int32_t Unlock() const { return unlock_; }
    std::int32_t Recovery() const { return recovery_; }
    // Null when no weapon is linked or when the linked record is gone. The returned pointer keeps
    // the weapon alive while the caller holds it, so take it once and test it instead of calling
    // twice.
    std::shared_ptr<const WeaponMasterData> DefaultWeapon() const { return defaultWeapon_.lock(); }
    // This and the other getters that return a reference point into the record, so the result must
    // not outlive it.
    const AssetReference& CharacterSpriteAsset() const { return characterSpriteAsset_; }
    const AssetReference& IconSpriteAsset() const { return iconSpriteAsset_; }
    const AssetReference& RollIconSpriteAsset() const { return rollIconSpriteAsset_; }
    const AssetReference& BodyTemplateAsset() const { return bodyTemplateAsset_; }
    const AssetReference& BrainTemplateAsset() const { return brainTemplateAsset_; }
    const AssetReference& VirtualPadLayoutTemplateAsset() const { return virtualPadLayoutTemplateAsset_; }
    const AssetReference& VirtualPadLayoutOnMimicTemplateAsset() const { return virtualPadLayoutOnMimicTemplateAsset_; }
    const AssetReference& DyingVirtualPadLayoutTemplateAsset() const { return dyingVirtualPadLayoutTemplateAsset_; }
    const AssetReference& DefaultCameraTemplateAsset() const { return defaultCameraTemplateAsset_; }
    // Empty, never null, when none is stored.
    std::vector<std::shared_ptr<const SkillMasterData>> UniqueSkills() const { return LockAll(uniqueSkills_); }
    // Locked like the default weapon, with null for a missing or released skill.
    std::shared_ptr<const SkillMasterData> DyingSkill() const { return dyingSkill_.lock(); }
    std::shared_ptr<const SkillStairsMasterData> SkillStairs() const { return skillStairs_.lock(); }
    // The type is written with its namespace because inside the class the plain name means this
    // method.
    std::shared_ptr<const MasterData::ImmortalKillerMasterData> ImmortalKillerMasterData() const {
        return immortalKillerMasterData_.lock();
    }
    const AssetReference& VoicePlayerTemplateAsset() const { return voicePlayerTemplateAsset_; }
    float PossessedDamageRatio() const { return possessedDamageRatio_; }
    float ImmortalPowerUpRatio() const { return immortalPowerUpRatio_; }
    // A plain stored string, unlike the display name and title, so it does not change with the
    // locale.
    const std::string& PossessedMessage() const { return possessedMessage_; }
    const AssetReference& KengenIconSpriteAsset() const { return kengenIconSpriteAsset_; }
    std::shared_ptr<const MobMasterData> DivineMasterData() const { return divineMasterData_.lock(); }
    std::int32_t ListOrder() const { return listOrder_; }

private:
    // The initial values below are what a record holds before Read. A default role is thus a real
    // side, and Killer alone does not prove that the role was read.
    InGameCharacterRole role_ = InGameCharacterRole::Killer;
    SurvivorType type_ = SurvivorType::AllRounder;
    Platform::Localization::LocalizedString displayName_;
    Platform::Localization::LocalizedString title_;
    std::int32_t maxHp_ = 10;
    std::int32_t age_ = 0;
    // A factor of 1 leaves what it multiplies unchanged, as do the two ratios further down.
    float attackDamageScale_ = 1.0f;
    // The ratings start at 1, not 0.
    std::int32_t difficulty_ = 1;
    std::int32_t attack_ = 1;
    std::int32_t move_ = 1;
    std::int32_t search_ = 1;
    std::int32_t unlock_ = 1;
    std::int32_t recovery_ = 1;
    // Weak, so that records linking to one another form no ownership cycle and a character does
    // not hold old records in memory.
    std::weak_ptr<const WeaponMasterData> defaultWeapon_;
    AssetReference characterSpriteAsset_;
    AssetReference iconSpriteAsset_;
    AssetReference rollIconSpriteAsset_;
    AssetReference bodyTemplateAsset_;
    AssetReference brainTemplateAsset_;
    AssetReference virtualPadLayoutTemplateAsset_;
    AssetReference virtualPadLayoutOnMimicTemplateAsset_;
    AssetReference dyingVirtualPadLayoutTemplateAsset_;
    AssetReference defaultCameraTemplateAsset_;
    // Entries can expire one by one, as each is a weak pointer of its own.
    std::vector<std::weak_ptr<const SkillMasterData>> uniqueSkills_;
    std::weak_ptr<const SkillMasterData> dyingSkill_;
    std::weak_ptr<const SkillStairsMasterData> skillStairs_;
    // Needs the namespace for the same reason as its getter.
    std::weak_ptr<const MasterData::ImmortalKillerMasterData> immortalKillerMasterData_;
    AssetReference voicePlayerTemplateAsset_;
    float possessedDamageRatio_ = 1.0f;
    float immortalPowerUpRatio_ = 1.0f;
    std::string possessedMessage_;
    AssetReference kengenIconSpriteAsset_;
    std::weak_ptr<const MobMasterData> divineMasterData_;
    // Characters without an order of their own share 0, so the number alone does not give a unique
    // order.
    std::int32_t listOrder_ = 0;
};

}  // namespace Orvik::MasterData
