/*
 * Indexes the settings by character and keeps the selection exclusive within a role. The list and
 * the map share the same setting objects, so a change made through either shows in both.
 */
#include "src/models/CharacterSettingCollection.h"

#include <stdexcept>

namespace Orvik {

CharacterSettingCollection::CharacterSettingCollection(List settings) : values_(std::move(settings)) {
    for (const auto& setting : values_) {
        if (!setting) throw std::invalid_argument("A character setting collection holds no empty setting");
        if (!byId_.emplace(setting->CharacterId(), setting).second) {
            throw std::invalid_argument("Two settings of the character " + setting->CharacterId().ToString());
        }
    }
}

void CharacterSettingCollection::Select(const CharacterId& characterId) {
    // An empty collection ignores the request, whatever the id.
    if (values_.empty()) return;
    // The lookup comes before the loop, so an unknown id throws while every flag is still
    // untouched.
    const auto selected = byId_.find(characterId);
    if (selected == byId_.end()) throw std::out_of_range("No setting of the character " + characterId.ToString());
    const auto role = selected->second->Role();
    for (const auto& setting : values_) {
        if (setting->Role() != role) continue;
        if (setting->CharacterId() == characterId) {
            setting->Select();
        } else {
            setting->Deselect();
        }
    }
}

}  // namespace Orvik
