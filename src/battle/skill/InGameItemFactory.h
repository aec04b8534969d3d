#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/Guid.h"

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
class InGameItemMasterDataRepository;
class WeaponMasterData;
class MedicalKitMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class IInGameItem;
class InGameWeaponItem;
class InGameMedicalKitItem;

// Makes battle items: new ones with a freshly generated GUID text as id, and the ones another peer
// announced, under the id they were announced with.
class InGameItemFactory {
public:
    InGameItemFactory();
    ~InGameItemFactory();
    InGameItemFactory(const InGameItemFactory&) = delete;
    InGameItemFactory& operator=(const InGameItemFactory&) = delete;

    // The announced item, its record loaded from the in-game item master data. A record that is
    // neither a weapon nor a medical kit, or none, fails with std::invalid_argument.
    Platform::Async::Task<std::shared_ptr<IInGameItem>> Create(Guid itemId, Guid masterId, std::int32_t useCount,
                                                               std::int32_t maxUseCount);

    // A weapon for weapon data, a medical kit for medical-kit data; any other record (or none)
    // fails with std::invalid_argument.
    static std::shared_ptr<IInGameItem> CreateNew(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData,
                                                  std::int32_t useCount, std::int32_t maxUseCount);
    static std::shared_ptr<InGameWeaponItem> CreateNewWeapon(
        std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData, std::int32_t useCount,
        std::int32_t maxUseCount);
    static std::shared_ptr<InGameMedicalKitItem> CreateNewMedicalKit(
        std::shared_ptr<const MasterData::MedicalKitMasterData> medicalKitMasterData, std::int32_t useCount,
        std::int32_t maxUseCount);
    // The id is read as a GUID and kept in its lower-case text form (FormatException when it is none).
    static std::shared_ptr<InGameWeaponItem> CreateWeapon(std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData,
                                                          const std::string& id, std::int32_t useCount,
                                                          std::int32_t maxUseCount);
    // The id is kept as given.
    static std::shared_ptr<InGameMedicalKitItem> CreateMedicalKit(
        std::shared_ptr<const MasterData::MedicalKitMasterData> medicalKitMasterData, std::string id,
        std::int32_t useCount, std::int32_t maxUseCount);

private:
    std::unique_ptr<MasterData::InGameItemMasterDataRepository> repository;
};

}  // namespace Orvik::Battle
