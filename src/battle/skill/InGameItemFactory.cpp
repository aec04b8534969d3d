/*
 * Builds weapons and medical kits from master records, choosing the kind by the record's runtime
 * type. Create loads the record by id and keeps the announced item id, while the CreateNew
 * functions take a record already at hand and draw a random id. Both routes end in CreateWeapon or
 * CreateMedicalKit, which construct the item.
 */
#include "src/battle/skill/InGameItemFactory.h"

#include <array>
#include <random>
#include <stdexcept>
#include <utility>

#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

namespace {

// A random (version 4) GUID in its text form.
std::string NewItemId() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    // Each 64-bit draw fills eight bytes, lowest byte first, so two draws cover all 16.
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        auto word = generator();
        for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The high half of byte 6 becomes 4, the version, and the top two bits of byte 8 become binary
    // 10, the variant: 0xFF turns into 0x4F in byte 6 and into 0xBF in byte 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes).ToString();
}

// Accepts a null record, for which there is no id to name. Being noreturn, it lets callers that
// must return an item end with this call.
[[noreturn]] void RefuseRecord(const std::shared_ptr<const MasterData::AbstractInGameItemMasterData>& masterData) {
    throw std::invalid_argument("InGameItemFactory: " + (masterData ? masterData->Id() : std::string("no record")) +
                                " is neither a weapon nor a medical kit");
}

}  // namespace

InGameItemFactory::InGameItemFactory() = default;
InGameItemFactory::~InGameItemFactory() = default;

Platform::Async::Task<std::shared_ptr<IInGameItem>> InGameItemFactory::Create(Guid itemId, Guid masterId,
                                                                             std::int32_t useCount,
                                                                             std::int32_t maxUseCount) {
    // Made on first use: most inventories never load a record.
    if (!repository) repository = std::make_unique<MasterData::InGameItemMasterDataRepository>();
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData;
    // Only a missing key becomes a null record, so that the error below can name the requested id;
    // other load failures pass on to whoever awaits the task.
    try {
        masterData = co_await repository->Get(masterId.ToString());
    } catch (const MasterData::KeyNotFoundException&) {
        masterData = nullptr;
    }
    // Casting a null pointer gives null, so a missing record falls through both casts to the
    // error.
    if (auto weapon = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(masterData))
        co_return CreateWeapon(std::move(weapon), itemId.ToString(), useCount, maxUseCount);
    if (auto kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(masterData))
        co_return CreateMedicalKit(std::move(kit), itemId.ToString(), useCount, maxUseCount);
    if (!masterData) throw std::invalid_argument("InGameItemFactory: no in-game item " + masterId.ToString());
    RefuseRecord(masterData);
}

std::shared_ptr<IInGameItem> InGameItemFactory::CreateNew(
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData, std::int32_t useCount,
    std::int32_t maxUseCount) {
    if (auto weapon = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(masterData))
        return CreateNewWeapon(std::move(weapon), useCount, maxUseCount);
    if (auto kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(masterData))
        return CreateNewMedicalKit(std::move(kit), useCount, maxUseCount);
    RefuseRecord(masterData);
}

std::shared_ptr<InGameWeaponItem> InGameItemFactory::CreateNewWeapon(
    std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData, std::int32_t useCount,
    std::int32_t maxUseCount) {
    return CreateWeapon(std::move(weaponMasterData), NewItemId(), useCount, maxUseCount);
}

std::shared_ptr<InGameMedicalKitItem> InGameItemFactory::CreateNewMedicalKit(
    std::shared_ptr<const MasterData::MedicalKitMasterData> medicalKitMasterData, std::int32_t useCount,
    std::int32_t maxUseCount) {
    return CreateMedicalKit(std::move(medicalKitMasterData), NewItemId(), useCount, maxUseCount);
}

std::shared_ptr<InGameWeaponItem> InGameItemFactory::CreateWeapon(
    std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData, const std::string& id, std::int32_t useCount,
    std::int32_t maxUseCount) {
    // Parsing and printing again gives each GUID one spelling, which matters because the inventory
    // compares ids as text.
    return std::make_shared<InGameWeaponItem>(Guid::Parse(id).ToString(), std::move(weaponMasterData), useCount,
                                              maxUseCount);
}

std::shared_ptr<InGameMedicalKitItem> InGameItemFactory::CreateMedicalKit(
    std::shared_ptr<const MasterData::MedicalKitMasterData> medicalKitMasterData, std::string id,
    std::int32_t useCount, std::int32_t maxUseCount) {
    // Create and CreateNewMedicalKit pass text from Guid::ToString; an id given directly is not
    // normalised here.
    return std::make_shared<InGameMedicalKitItem>(std::move(id), std::move(medicalKitMasterData), useCount, maxUseCount);
}

}  // namespace Orvik::Battle
