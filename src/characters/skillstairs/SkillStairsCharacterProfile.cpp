/*
 * Passes character data on to the authored widgets, skipping a widget whose reference is empty,
 * and points those references at the copy's own widgets after cloning.
 */
#include "src/characters/skillstairs/SkillStairsCharacterProfile.h"

namespace Orvik::Characters {

void SkillStairsCharacterProfile::RemapReferences(const Platform::Core::CloneMap& map) {
    characterIcon = map.Map(characterIcon.get());
    characterName = map.Map(characterName.get());
    skillPoint = map.Map(skillPoint.get());
}

void SkillStairsCharacterProfile::SetSkillPoint(std::int32_t point) const {
    if (auto* t = skillPoint.get()) t->SetText(std::to_string(point));
}

void SkillStairsCharacterProfile::SetCharacterName(const std::string& name) const {
    if (auto* t = characterName.get()) t->SetText(name);
}

Platform::Async::Task<> SkillStairsCharacterProfile::SetCharacterIcon(const Platform::Assets::AssetReference& icon) const {
    if (auto* sprite = characterIcon.get()) return sprite->Show(icon);
    // Without a sprite there is nothing to load, so the caller still gets a task it can await.
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Characters
