#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"
#include "src/data/PortableItemId.h"
#include "src/models/CharacterModel.h"
#include "src/models/CharacterSkin.h"
#include "src/models/PortableItemModel.h"

namespace Orvik {

// What the player owns: characters (not those only on trial), skins and portable items.
class InventoryModel {
public:
    // A repeated key in any of the three throws std::invalid_argument.
    InventoryModel(std::vector<CharacterModel> characters, std::vector<CharacterSkin> skins,
                   std::vector<std::shared_ptr<const PortableItemModel>> portableItems);

    bool Contains(const CharacterId& id) const { return characters_.contains(id); }
    bool Contains(const CharacterSkinId& id) const { return skins_.contains(id); }
    // An id not owned throws std::out_of_range.
    const CharacterModel& Get(const CharacterId& id) const;
    const CharacterSkin& Get(const CharacterSkinId& id) const;
    // Null when not owned; ids compare by exact text.
    std::shared_ptr<const PortableItemModel> TryGet(const PortableItemId& id) const;
    // In the order given.
    const std::vector<std::shared_ptr<const PortableItemModel>>& GetAllPortableItems() const { return portableItemList_; }

private:
    std::unordered_map<CharacterId, CharacterModel> characters_;
    std::unordered_map<CharacterSkinId, CharacterSkin> skins_;
    std::unordered_map<PortableItemId, std::shared_ptr<const PortableItemModel>> portableItems_;
    std::vector<std::shared_ptr<const PortableItemModel>> portableItemList_;
};

}  // namespace Orvik
