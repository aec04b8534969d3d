/*
 * Holds the master data of one mob: its hit points, possession settings, references to the assets
 * it is built from, and links to its weapon and unique skills. Members start at their in-class
 * defaults and Read fills them through the reader. Links to other master data are weak, so a mob
 * does not keep its weapon or skills alive, and the getters lock them anew on each call.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// Forward declarations are enough for the pointers used here; code that looks inside a weapon or
// skill has to include its header.
class SkillMasterData;
class WeaponMasterData;

// A creature of the stage, divine beasts among them. Its id is also its battle character id.
class MobMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "MobMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    std::int32_t MaxHp() const { return maxHp_; }
    const AssetReference& BodyTemplateAsset() const { return bodyTemplateAsset_; }
    const AssetReference& BrainTemplateAsset() const { return brainTemplateAsset_; }
    const AssetReference& VirtualPadLayoutTemplateAsset() const { return virtualPadLayoutTemplateAsset_; }
    const AssetReference& DefaultCameraTemplateAsset() const { return defaultCameraTemplateAsset_; }
    // Null when no weapon is set or when the weapon object no longer exists.
    std::shared_ptr<const WeaponMasterData> DefaultWeapon() const { return defaultWeapon_.lock(); }
    bool DespawnOnReleasePossession() const { return despawnOnReleasePossession_; }
    // Empty, never null, when none is stored.
    std::vector<std::shared_ptr<const SkillMasterData>> UniqueSkills() const { return LockAll(uniqueSkills_); }
    const AssetReference& VoicePlayerTemplateAsset() const { return voicePlayerTemplateAsset_; }
    // Returns the stored number even when MaxPossessionTimeInfinite() is true, so callers have to
    // check that flag as well.
    float MaxPossessionTime() const { return maxPossessionTime_; }
    bool MaxPossessionTimeInfinite() const { return maxPossessionTimeInfinite_; }
    bool IsDivineBeast() const { return isDivineBeast_; }
    float PossessedDamageRatio() const { return possessedDamageRatio_; }

private:
    std::int32_t maxHp_ = 10;
    AssetReference bodyTemplateAsset_;
    AssetReference brainTemplateAsset_;
    AssetReference virtualPadLayoutTemplateAsset_;
    AssetReference defaultCameraTemplateAsset_;
    std::weak_ptr<const WeaponMasterData> defaultWeapon_;
    bool despawnOnReleasePossession_ = false;
    std::vector<std::weak_ptr<const SkillMasterData>> uniqueSkills_;
    AssetReference voicePlayerTemplateAsset_;
    float maxPossessionTime_ = 30.0f;
    bool maxPossessionTimeInfinite_ = false;
    bool isDivineBeast_ = false;
    float possessedDamageRatio_ = 0.5f;
};

}  // namespace Orvik::MasterData
