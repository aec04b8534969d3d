#include "src/battle/skill/InGameItemFactory.h"

#include <array>
#include <stdexcept>
#include <random>
#include <utility>

#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/data/Guid.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

namespace {

// A random (version 4) GUID in its text form.
std::string NewItemId() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        auto word = generator();
        for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes).ToString();
}

std::shared_ptr<IInGameItem> Make(std::string id, const std::shared_ptr<const MasterData::AbstractInGameItemMasterData>& masterData,
                                  std::int32_t useCount, std::int32_t maxUseCount) {
    if (auto weapon = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(masterData))
        return std::make_shared<InGameWeaponItem>(std::move(id), std::move(weapon), useCount, maxUseCount);
    if (auto kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(masterData))
        return std::make_shared<InGameMedicalKitItem>(std::move(id), std::move(kit), useCount, maxUseCount);
    throw std::invalid_argument("InGameItemFactory: " + (masterData ? masterData->Id() : std::string("no record")) +
                                " is neither a weapon nor a medical kit");
}

}  // namespace

std::shared_ptr<IInGameItem> InGameItemFactory::CreateNew(
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData, std::int32_t useCount,
    std::int32_t maxUseCount) {
    return Make(NewItemId(), masterData, useCount, maxUseCount);
}

Platform::Async::Task<std::shared_ptr<IInGameItem>> InGameItemFactory::Create(std::string itemId, std::string itemMasterId,
                                                                             std::int32_t useCount,
                                                                             std::int32_t maxUseCount) {
    MasterData::InGameItemMasterDataRepository repository;
    auto masterData = co_await repository.Get(std::move(itemMasterId));
    co_return Make(std::move(itemId), masterData, useCount, maxUseCount);
}

std::shared_ptr<InGameWeaponItem> InGameItemFactory::CreateNewWeapon(
    std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData, std::int32_t useCount,
    std::int32_t maxUseCount) {
    return std::make_shared<InGameWeaponItem>(NewItemId(), std::move(weaponMasterData), useCount, maxUseCount);
}

std::shared_ptr<InGameMedicalKitItem> InGameItemFactory::CreateNewMedicalKit(
    std::shared_ptr<const MasterData::MedicalKitMasterData> medicalKitMasterData, std::int32_t useCount) {
    return std::make_shared<InGameMedicalKitItem>(NewItemId(), std::move(medicalKitMasterData), useCount);
}

}  // namespace Orvik::Battle
