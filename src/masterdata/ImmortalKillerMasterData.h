/*
 * Holds the battle data of an immortal killer: its numbers, the assets it is built from, and links
 * to its weapon and skills. Read fills the fields once, and the getters give plain values or
 * references, except for the linked records, which are locked on each call.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik::MasterData {

// Declarations are enough here, since the class holds only weak pointers to these types; code that
// uses a weapon or a skill must include its header.
class SkillMasterData;
class WeaponMasterData;

// The form a character can become in battle (linked from the character's record).
class ImmortalKillerMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "ImmortalKillerMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    // Always ImmortalKiller.
    InGameCharacterRole Role() const { return InGameCharacterRole::ImmortalKiller; }
    std::int32_t MaxHp() const { return maxHp_; }
    float StunTime() const { return stunTime_; }
    const AssetReference& BodyTemplateAsset() const { return bodyTemplateAsset_; }
    const AssetReference& BrainTemplateAsset() const { return brainTemplateAsset_; }
    const AssetReference& VirtualPadLayoutTemplateAsset() const { return virtualPadLayoutTemplateAsset_; }
    const AssetReference& DefaultCameraTemplateAsset() const { return defaultCameraTemplateAsset_; }
    // Locks the reference on each call and gives null when no weapon is bound; the returned
    // pointer keeps the weapon alive while the caller holds it.
    std::shared_ptr<const WeaponMasterData> DefaultWeapon() const { return defaultWeapon_.lock(); }
    // Empty, never null, when none is stored.
    std::vector<std::shared_ptr<const SkillMasterData>> UniqueSkills() const { return LockAll(uniqueSkills_); }
    const AssetReference& VoicePlayerTemplateAsset() const { return voicePlayerTemplateAsset_; }
    float PossessedDamageRatio() const { return possessedDamageRatio_; }
    const AssetReference& KengenIconSpriteAsset() const { return kengenIconSpriteAsset_; }

private:
    // The initial values here and below hold until Read replaces them.
    std::int32_t maxHp_ = 10;
    float stunTime_ = 3.0f;
    AssetReference bodyTemplateAsset_;
    AssetReference brainTemplateAsset_;
    AssetReference virtualPadLayoutTemplateAsset_;
    AssetReference defaultCameraTemplateAsset_;
    std::weak_ptr<const WeaponMasterData> defaultWeapon_;
    // Locked one by one in stored order: a reference that cannot be locked becomes a null element
    // instead of being dropped, so three references always give three elements.
    std::vector<std::weak_ptr<const SkillMasterData>> uniqueSkills_;
    AssetReference voicePlayerTemplateAsset_;
    float possessedDamageRatio_ = 1.0f;
    AssetReference kengenIconSpriteAsset_;
};

}  // namespace Orvik::MasterData
