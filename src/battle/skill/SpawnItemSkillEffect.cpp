/*
 * Queues item drops and carries them out when they fall due. Privilege records the target, place
 * and time; Update takes out the due entries and spawns them.
 */
#include "src/battle/skill/SpawnItemSkillEffect.h"

#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void SpawnItemSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    auto* environment = GameEnvironment::Instance();
    if (!target || !environment) return;
    // The place is taken where the target stands now, not where it is when the item lands.
    pending_.push_back({target, environment->DropItemPosition(target, MinDistance),
                        Platform::Core::Time::timeAsDouble() + spawnTime});
    // Without a delay the item drops within this call, not at the next frame's update.
    if (spawnTime <= 0.0f) Update();
}

void SpawnItemSkillEffect::Update() {
    if (pending_.empty()) return;
    const double now = Platform::Core::Time::timeAsDouble();
    std::vector<Pending> due;
    // Due entries leave the queue before anything spawns, so a spawn that queues another item
    // cannot disturb the walk.
    std::erase_if(pending_, [&](const Pending& entry) {
        if (now + 1e-6 < entry.spawnAt) return false;
        due.push_back(entry);
        return true;
    });
    auto* environment = GameEnvironment::Instance();
    for (auto& entry : due)
        if (auto* target = entry.target.get(); target && environment)
            environment->SpawnItem(target, itemMasterData, entry.position, useCount, maxUseCount);
}

}  // namespace Orvik::Battle
