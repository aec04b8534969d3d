#include "src/battle/skill/InGameItemFactory.h"

#include <array>
#include <random>
#include <utility>

#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/data/Guid.h"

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

}  // namespace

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
