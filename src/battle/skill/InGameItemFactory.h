#pragma once
#include <cstdint>
#include <memory>

namespace Orvik::MasterData {
class WeaponMasterData;
class MedicalKitMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class InGameWeaponItem;
class InGameMedicalKitItem;

// Makes battle items, each with a freshly generated GUID text as its id.
class InGameItemFactory {
public:
    static std::shared_ptr<InGameWeaponItem> CreateNewWeapon(
        std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData, std::int32_t useCount,
        std::int32_t maxUseCount);
    static std::shared_ptr<InGameMedicalKitItem> CreateNewMedicalKit(
        std::shared_ptr<const MasterData::MedicalKitMasterData> medicalKitMasterData, std::int32_t useCount);
};

}  // namespace Orvik::Battle
