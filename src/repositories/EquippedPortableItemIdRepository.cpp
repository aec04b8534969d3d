/*
 * Stores one item id per slot and role in the player preferences, with CreateKey as the single
 * source of key names for reading, writing and deleting.
 */
#include "src/repositories/EquippedPortableItemIdRepository.h"

#include "platform/core/PlayerPrefs.h"

namespace Orvik::Repository {

using Platform::Core::PlayerPrefs;

// The second survivor slot gives "SecondSurvivorPortableItemId". Enumerator names are part of the
// stored key, so renaming one loses sight of values saved before.
std::string EquippedPortableItemIdRepository::CreateKey(PortableItemSlotIndex index, SharedModels::PlayerRole role) {
    return std::string(EnumName(index)) + std::string(EnumName(role)) + "PortableItemId";
}

std::string EquippedPortableItemIdRepository::Get(PortableItemSlotIndex index, SharedModels::PlayerRole role) {
    return PlayerPrefs::GetString(CreateKey(index, role));
}

void EquippedPortableItemIdRepository::Set(const std::string& value, PortableItemSlotIndex index,
                                           SharedModels::PlayerRole role) {
    PlayerPrefs::SetString(CreateKey(index, role), value);
}

void EquippedPortableItemIdRepository::Clear() {
    using enum PortableItemSlotIndex;
    using SharedModels::PlayerRole;
    // Lists the slot and role pairs by hand; a new slot or role must be added here, or its key
    // survives Clear.
    for (auto [index, role] : {std::pair{First, PlayerRole::Killer}, std::pair{Second, PlayerRole::Killer},
                               std::pair{First, PlayerRole::Survivor}, std::pair{Second, PlayerRole::Survivor}}) {
        PlayerPrefs::DeleteKey(CreateKey(index, role));
    }
}

}  // namespace Orvik::Repository
