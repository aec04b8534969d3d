#pragma once
#include <functional>
#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"

namespace Orvik::Testing {

// Gives the character one more skill whose effect template carries an effect of the kind, set up
// by `setup`; the host checks spawn requests against these. Answers the template's effect.
template <class Effect>
Effect* GrantSpawnSkill(Battle::CharacterBehaviour* character, const std::function<void(Effect&)>& setup) {
    if (!character || !character->Skill()) return nullptr;
    std::shared_ptr<Platform::Core::GameObject> effectTemplate = Platform::Core::GameObject::CreateTemplate("SpawnSkill");
    auto* effect = effectTemplate->AddComponent<Effect>();
    setup(*effect);
    Battle::InGameSkillParts parts;
    parts.effect = effectTemplate;
    auto skill = std::make_shared<Battle::InGameSkill>();
    skill->Assemble(character, "Spawn", nullptr, std::move(parts));
    character->Skill()->Add(skill);
    return effect;
}

}  // namespace Orvik::Testing
