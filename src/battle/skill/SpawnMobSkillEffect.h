#pragma once
#include <memory>

#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::MasterData {
class MobMasterData;
}
namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// Asks the host for a mob where the owner looks; the owner is stunned while it appears. Only the
// peer that controls the owner asks, and only that peer shows the spawn visual.
class SpawnMobSkillEffect : public AbstractSkillEffect {
public:
    static constexpr float maxErrorDistance = 1.0f;

    std::shared_ptr<const MasterData::MobMasterData> mobMasterData;
    const Platform::Core::GameObject* spawnEffectTemplate = nullptr;
    float spawnEffectDuration = 2.0f;
    float maxDistance = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
