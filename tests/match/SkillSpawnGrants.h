#pragma once
#include <functional>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"

namespace Orvik::Testing {

// Gives the character one more skill whose effect template carries an effect of the kind, set up
// by `setup`; the host checks spawn requests against these. Answers the template's effect, and
// the skill in `granted` when given.
template <class Effect>
Effect* GrantSpawnSkill(Battle::CharacterBehaviour* character, const std::function<void(Effect&)>& setup,
                        std::shared_ptr<Battle::InGameSkill>* granted = nullptr) {
    if (!character || !character->Skill()) return nullptr;
    std::shared_ptr<Platform::Core::GameObject> effectTemplate = Platform::Core::GameObject::CreateTemplate("SpawnSkill");
    auto* effect = effectTemplate->AddComponent<Effect>();
    setup(*effect);
    Battle::InGameSkillParts parts;
    parts.effect = effectTemplate;
    auto skill = std::make_shared<Battle::InGameSkill>();
    skill->Assemble(character, "Spawn", nullptr, std::move(parts));
    character->Skill()->Add(skill);
    if (granted) *granted = skill;
    return effect;
}

// Marks an activation of the skill now, as its trigger does on the host, without running its
// effects: the host takes one spawn request per activation.
inline void ActivateSpawnSkill(const std::shared_ptr<Battle::InGameSkill>& skill) {
    if (skill) skill->SetLastInvokedAt(Platform::Core::Time::time());
}

}  // namespace Orvik::Testing
