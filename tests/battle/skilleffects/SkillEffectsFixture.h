/*
 * Builds the characters and skills that the skill effect tests work on, and offers short static
 * checks on them. Bodied adds to a plain character the parts those effects touch: a body with a
 * running material, and a trackable. LifeCycleTemplate and LifeCycleSkill go together: the first
 * makes a template with the component under test, the second assembles a skill around it, which
 * Running can then query, while Reached looks at a character.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/ActiveSkillTrigger.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/skill/InGameSkillInvoker.h"
#include "src/battle/skill/MovementSpeedSkillEffect.h"
#include "src/battle/world/CharacterTrackable.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {

// Characters with a body that can carry silhouettes and a HUD trackable; skills whose life cycle
// is the test's template, reaching the probe range's targets with a movement share.
class SkillEffectsFixture : public SkillsFixture {
protected:
    CharacterBehaviour* Bodied(const std::string& name, Role role = Role::Survivor, Vector3 position = {},
                               bool controlled = false) {
        auto* character = Character(name, role, position);
        // The body stays inactive: only its silhouettes matter here. Its material runs, so that
        // ended silhouettes drop off.
        auto* bodyObject = GameObject::Create(name + " body", character->transform());
        bodyObject->SetActive(false);
        auto* body = bodyObject->AddComponent<Battle::SurvivorCharacterBody>();
        // The model hangs on the character and not on the body object, which has just been
        // switched off; under that one the material would not run.
        body->characterBodyMaterial =
            GameObject::Create(name + " model", character->transform())->AddComponent<Battle::CharacterBodyMaterial>();
        character->CharacterTrackable = GameObject::Create(name + " trackable")->AddComponent<Battle::CharacterTrackable>();
        // Off from the start, so that a later true can be put down to an effect.
        character->CharacterTrackable->enabledTrack = false;
        character->SetControlEnabled(controlled);
        return character;
    }
    // Needs a character made by Bodied, which is what sets the material.
    static Battle::CharacterBodyMaterial* Material(CharacterBehaviour* character) {
        return character->Body()->characterBodyMaterial.get();
    }
    // Whether `character` shows a silhouette toward `observer` now.
    static bool Shows(CharacterBehaviour* character, CharacterBehaviour* observer) {
        return Material(character)->IsEnabledSilhouette(observer);
    }

    std::shared_ptr<InGameSkill> LifeCycleSkill(CharacterBehaviour* owner, const std::string& id,
                                                std::shared_ptr<GameObject> lifeCycle) {
        auto record = EffectRecord(id, {});
        Battle::InGameSkillParts parts;
        auto* object = GameObject::Create("Passive - " + id, owner->transform());
        parts.trigger = GameObject::Create("Trigger");
        parts.trigger->AddComponent<Battle::ActiveSkillTrigger>();
        parts.lifeCycle = std::move(lifeCycle);
        parts.effect = GameObject::CreateTemplate("Effect");
        // The 1.5 is what Reached looks for: it lifts the speed scale of a character the effect
        // gets to above 1.
        parts.effect->AddComponent<Battle::MovementSpeedSkillEffect>()->multiplier = 1.5f;
        parts.range = GameObject::CreateTemplate("Range");
        parts.range->AddComponent<SkillsProbeRange>();
        auto skill = std::make_shared<InGameSkill>();
        skill->Assemble(owner, id, std::move(record), std::move(parts), {}, object);
        return skill;
    }
    // Returns the component beside its root so a test can set fields on the template before
    // handing the root to LifeCycleSkill. The plain pointer keeps nothing alive, so the root has
    // to be held for as long as the component is used.
    template <class T>
    static std::pair<std::shared_ptr<GameObject>, T*> LifeCycleTemplate(const std::string& name = "LifeCycle") {
        auto root = GameObject::CreateTemplate(name);
        auto* component = root->AddComponent<T>();
        return {root, component};
    }
    static bool Reached(CharacterBehaviour* character) {
        return character->MovementSpeedParameterCorrection().Scale() > 1.0f;
    }
    static bool Running(const std::shared_ptr<InGameSkill>& skill) { return skill->Invoker()->HasActiveInstance(); }
};

}  // namespace Orvik::Testing
