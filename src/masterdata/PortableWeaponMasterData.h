#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "src/masterdata/AbstractPortableItemMasterData.h"

namespace Orvik::MasterData {

class AbstractInGameItemMasterData;

// A portable item that becomes an in-battle weapon with a number of uses.
class PortableWeaponMasterData : public AbstractPortableItemMasterData {
public:
    static constexpr std::string_view TypeName = "PortableWeaponMasterData";

    void Read(MasterDataReader& in) override;

    // The weapon parameter's name; empty when it is unset.
    std::string DisplayName() const override;
    std::shared_ptr<const AbstractInGameItemMasterData> WeaponParameter() const { return weaponParameter_.lock(); }
    // The uses the in-battle weapon starts with, also its maximum.
    std::int32_t WeaponUseCount() const { return weaponUseCount_; }
    // The weapon parameter's icon; unset when the parameter is.
    AssetReference InGameIcon() const;

private:
    std::weak_ptr<const AbstractInGameItemMasterData> weaponParameter_;
    std::int32_t weaponUseCount_ = 0;
};

}  // namespace Orvik::MasterData
