/*
 * Both getters go through one lookup, which returns the role's override or else the default pair.
 * After a clone, RemapReferences walks the default and the overrides alike and points them at the
 * cloned objects.
 */
#pragma once
#include <map>
#include <optional>

#include "platform/core/Component.h"
#include "src/gacha/stage/CharacterModelPlaceholder.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik::GachaStage {

// The default placement of a reveal's bodies and the roles that stand elsewhere.
struct CharacterModelPlaceholderSettings {
    CharacterModelPlaceholder defaultPlaceholder;
    std::map<MasterData::InGameCharacterRole, CharacterModelPlaceholder> overridePlaceholderDictionary;

    Platform::Core::GameObject* GetNearPlaceholder(std::optional<MasterData::InGameCharacterRole> role) const {
        return Of(role).NearPlaceholder();
    }
    Platform::Core::GameObject* GetFarPlaceholder(std::optional<MasterData::InGameCharacterRole> role) const {
        return Of(role).FarPlaceholder();
    }
    void RemapReferences(const Platform::Core::CloneMap& map) {
        for (auto* placeholder : All()) {
            placeholder->nearPlaceholder = map.Map(placeholder->nearPlaceholder.get());
            placeholder->farPlaceholder = map.Map(placeholder->farPlaceholder.get());
        }
    }

private:
    // The choice is made per pair, not per object: an override whose near object is null yields
    // null, not the default's near object. No role, or a role without an entry, gives the default.
    const CharacterModelPlaceholder& Of(std::optional<MasterData::InGameCharacterRole> role) const {
        if (role)
            if (auto it = overridePlaceholderDictionary.find(*role); it != overridePlaceholderDictionary.end()) return it->second;
        return defaultPlaceholder;
    }
    // Pointers rather than copies, so that the remap writes into the stored pairs.
    std::vector<CharacterModelPlaceholder*> All() {
        std::vector<CharacterModelPlaceholder*> all{&defaultPlaceholder};
        for (auto& [role, placeholder] : overridePlaceholderDictionary) all.push_back(&placeholder);
        return all;
    }
};

}  // namespace Orvik::GachaStage
