#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "src/data/CharacterId.h"
#include "src/models/CharacterSettingModel.h"

namespace Orvik {

// All of a player's character settings, with at most one selected character per role kept by Select.
class CharacterSettingCollection {
public:
    using List = std::vector<std::shared_ptr<CharacterSettingModel>>;

    // Two settings of one character throw std::invalid_argument.
    explicit CharacterSettingCollection(List settings);

    const List& Values() const { return values_; }
    List::const_iterator begin() const { return values_.begin(); }
    List::const_iterator end() const { return values_.end(); }

    // Selects the character and deselects the others of its role; other roles are left alone. An id
    // not in the collection throws std::out_of_range and changes nothing.
    void Select(const CharacterId& characterId);

private:
    List values_;
    std::unordered_map<CharacterId, std::shared_ptr<CharacterSettingModel>> byId_;
};

}  // namespace Orvik
