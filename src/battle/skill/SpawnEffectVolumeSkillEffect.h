#pragma once
#include <memory>

#include "platform/math/Vector3.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::MasterData {
class EffectVolumeMasterData;
}

namespace Orvik::Battle {

// Asks the host for an effect volume at the owner (or where it looks); only the peer that
// controls the owner asks. The target is not used.
class SpawnEffectVolumeSkillEffect : public AbstractSkillEffect {
public:
    std::shared_ptr<const MasterData::EffectVolumeMasterData> effectVolumeMasterData;
    Platform::Math::Vector3 offset;
    bool spawnOnLookAt = false;
    float maxDistance = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
