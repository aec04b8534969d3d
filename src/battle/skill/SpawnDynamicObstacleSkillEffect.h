#pragma once
#include <string>

#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class NetworkDynamicObstacle;

// Raises a networked obstacle in front of the owner for `lifetime` seconds; only the peer that
// controls the owner asks, so the host is asked once.
class SpawnDynamicObstacleSkillEffect : public AbstractSkillEffect {
public:
    const NetworkDynamicObstacle* obstacleTemplate = nullptr;
    // The address the template is published under; a client names the obstacle to the host by it.
    std::string templateAddress;
    bool spawnOnLookAt = false;
    float lifetime = 0.0f;
    float maxDistance = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
