/*
 * Works out a spot on the ground for the peer that controls the owner and has the environment
 * raise the obstacle there. Position and rotation start as the owner's, and both go through the
 * ground projection.
 */
#include "src/battle/skill/SpawnDynamicObstacleSkillEffect.h"

#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/SkillEffectAim.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void SpawnDynamicObstacleSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    if (!owner || !owner->ControlEnabled()) return;
    auto* environment = GameEnvironment::Instance();
    if (!environment) return;
    auto position = owner->transform()->position();
    auto rotation = owner->transform()->rotation();
    // When the ray finds nothing within maxDistance, the owner's own position stays in use.
    if (spawnOnLookAt)
        if (auto hit = SkillEffectAim::LookAt(owner, maxDistance)) position = *hit;
    GameEnvironment::ProjectToGround(position, rotation);
    environment->SpawnDynamicObstacle(target, obstacleTemplate, position, rotation, lifetime, owner, templateAddress);
}

}  // namespace Orvik::Battle
