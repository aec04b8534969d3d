/*
 * Adds to the common item data what sets a weapon apart: asset references, damage values and
 * flags, filled by Read and exposed read-only.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "src/masterdata/AbstractInGameItemMasterData.h"

namespace Orvik::MasterData {

// A weapon a character holds: melee, or a gun whose uses are consumed.
class WeaponMasterData : public AbstractInGameItemMasterData {
public:
    static constexpr std::string_view TypeName = "WeaponMasterData";

    void Read(MasterDataReader& in) override;

    const AssetReference& WeaponTemplateAsset() const { return weaponTemplateAsset_; }
    const AssetReference& ScopeUITemplateAsset() const { return scopeUITemplateAsset_; }
    const AssetReference& MainButtonIconAsset() const { return mainButtonIconAsset_; }
    std::int32_t Damage() const { return damage_; }
    // Kept apart from Damage: neither value is derived from the other.
    std::int32_t DamageToBreakable() const { return damageToBreakable_; }
    bool IsGun() const { return isGun_; }
    // Not tied to IsGun here: a record can set this flag without the other, so callers that mean
    // guns test both.
    bool CanAutoFire() const { return canAutoFire_; }

private:
    AssetReference weaponTemplateAsset_;
    AssetReference scopeUITemplateAsset_;
    AssetReference mainButtonIconAsset_;
    std::int32_t damage_ = 0;
    std::int32_t damageToBreakable_ = 0;
    bool isGun_ = false;
    bool canAutoFire_ = false;
};

}  // namespace Orvik::MasterData
