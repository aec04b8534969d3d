/*
 * Multiplies the crawling speed stored in the target's body and divides it out again on removal,
 * remembering the changed body per target id.
 */
#include "src/battle/skill/CrawlSpeedSkillEffect.h"

#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

bool CrawlSpeedSkillEffect::Holds(const CharacterBehaviour* character) const {
    return character && bodies_.contains(character->GetInstanceID());
}

void CrawlSpeedSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    // A target already held is not sped up twice, and a zero multiplier is refused because it
    // could not be divided out.
    if (!target || target->IsDestroyed() || Holds(target) || !(multiplier > 0.0f)) return;
    auto* body = dynamic_cast<AbstractRunnerCharacterBody*>(target->Body());
    if (!body) return;
    body->runAbility.dyingSpeed *= multiplier;
    bodies_[target->GetInstanceID()] = body;
}

void CrawlSpeedSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!Holds(character)) return;
    auto found = bodies_.find(character->GetInstanceID());
    // A speed of 2 under a multiplier of 1.5 became 3 and returns to 2.
    if (auto* body = found->second.get()) body->runAbility.dyingSpeed /= multiplier;
    bodies_.erase(found);
}

}  // namespace Orvik::Battle
