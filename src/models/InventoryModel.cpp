/*
 * Checks and indexes what the player owns, then answers lookups by id. The constructor fills three
 * maps and refuses a repeated key in each, so ids are unique within their kind. Get throws for a
 * missing id, while TryGet returns null and leaves the choice to the caller.
 */
#include "src/models/InventoryModel.h"

#include <stdexcept>

namespace Orvik {

InventoryModel::InventoryModel(std::vector<CharacterModel> characters, std::vector<CharacterSkin> skins,
                               std::vector<std::shared_ptr<const PortableItemModel>> portableItems)
    : portableItemList_(std::move(portableItems)) {
    for (auto& character : characters) {
        // A copy of the id, since the character is moved into the map on the next line and the
        // message may still need it.
        const auto id = character.Id();
        if (!characters_.emplace(id, std::move(character)).second) {
            throw std::invalid_argument("The character " + id.ToString() + " is in the inventory twice");
        }
    }
    for (auto& skin : skins) {
        const auto id = skin.SkinId();
        if (!skins_.emplace(id, std::move(skin)).second) {
            throw std::invalid_argument("The skin " + id.ToString() + " is in the inventory twice");
        }
    }
    // Runs over the member, as the parameter was moved from. The map entries share ownership with
    // the list, which alone keeps the given order.
    for (const auto& item : portableItemList_) {
        if (!item) throw std::invalid_argument("An inventory holds no empty portable item");
        if (!portableItems_.emplace(item->Id(), item).second) {
            throw std::invalid_argument("The portable item " + item->Id().Guid() + " is in the inventory twice");
        }
    }
}

const CharacterModel& InventoryModel::Get(const CharacterId& id) const {
    const auto found = characters_.find(id);
    if (found == characters_.end()) throw std::out_of_range("The character " + id.ToString() + " is not owned");
    return found->second;
}

const CharacterSkin& InventoryModel::Get(const CharacterSkinId& id) const {
    const auto found = skins_.find(id);
    if (found == skins_.end()) throw std::out_of_range("The skin " + id.ToString() + " is not owned");
    return found->second;
}

std::shared_ptr<const PortableItemModel> InventoryModel::TryGet(const PortableItemId& id) const {
    const auto found = portableItems_.find(id);
    return found == portableItems_.end() ? nullptr : found->second;
}

}  // namespace Orvik
