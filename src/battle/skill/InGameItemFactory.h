#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
class WeaponMasterData;
class MedicalKitMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class IInGameItem;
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
    // A weapon for weapon data, a medical kit for medical-kit data; any other record (or none)
    // fails with std::invalid_argument.
    static std::shared_ptr<IInGameItem> CreateNew(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData,
                                                  std::int32_t useCount, std::int32_t maxUseCount);
    // The item another peer announced: its id kept, its record loaded from the in-game item master
    // data. A record of another kind fails with std::invalid_argument.
    static Platform::Async::Task<std::shared_ptr<IInGameItem>> Create(std::string itemId, std::string itemMasterId,
                                                                      std::int32_t useCount, std::int32_t maxUseCount);
};

}  // namespace Orvik::Battle
