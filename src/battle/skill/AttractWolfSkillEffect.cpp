/*
 * Remembers the character last given the effect and, on each update, sends matching mobs around it
 * after this effect. A mob matches when it is an ally of that character and its master id is in
 * the configured list.
 */
#include "src/battle/skill/AttractWolfSkillEffect.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/masterdata/MobMasterData.h"

namespace Orvik::Battle {

void AttractWolfSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    currentCharacter_ = target;
}

void AttractWolfSkillEffect::Deprivation(CharacterBehaviour* /*character*/) { currentCharacter_ = nullptr; }

void AttractWolfSkillEffect::Update() {
    auto* current = currentCharacter_.get();
    auto* environment = GameEnvironment::Instance();
    if (!current || !environment) return;
    for (auto* character : environment->FindCharacters(current, range)) {
        if (!character || !character->IsAlly(current)) continue;
        const auto id = character->MasterId();
        const bool attracted = std::any_of(attractMobMasterDataIds.begin(), attractMobMasterDataIds.end(),
                                           [&id](const auto& mob) { return mob && mob->Id() == id; });
        if (!attracted) continue;
        // The mob follows this effect's own transform, not the character's. The target is set
        // again on each update for as long as the mob is found in range.
        if (auto* brain = character->Brain()) brain->SetFollowTarget(transform());
    }
}

CharacterBehaviour* AttractWolfSkillEffect::CurrentCharacter() const { return currentCharacter_.get(); }

}  // namespace Orvik::Battle
