/*
 * Adds or removes a range multiplier on a killer body's sensing skill. Both directions find the
 * body through SensingCharacter, which swaps a possessed target for the environment's killer. The
 * multiplier is filed under this component's instance ID, the same key that Deprivation uses to
 * take it off.
 */
#include "src/battle/skill/SensingRangeSkillEffect.h"

#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

CharacterBehaviour* SensingRangeSkillEffect::SensingCharacter(CharacterBehaviour* target) {
    if (!target || target->IsDestroyed()) return nullptr;
    if (!target->IsPossessed()) return target;
    auto* environment = GameEnvironment::Instance();
    return environment ? environment->Killer() : nullptr;
}

void SensingRangeSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    auto* character = SensingCharacter(target);
    // A character whose body is not a KillerCharacterBody fails the cast, and the call does
    // nothing.
    if (auto* killer = character ? dynamic_cast<KillerCharacterBody*>(character->Body()) : nullptr)
        killer->SensingSkill().AddRangeMultiplier(GetInstanceID(), multiplierValue);
}

void SensingRangeSkillEffect::Deprivation(CharacterBehaviour* character) {
    auto* sensing = SensingCharacter(character);
    if (auto* killer = sensing ? dynamic_cast<KillerCharacterBody*>(sensing->Body()) : nullptr)
        killer->SensingSkill().RemoveRangeMultiplier(GetInstanceID());
}

}  // namespace Orvik::Battle
