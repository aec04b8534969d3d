#pragma once
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// Drops an item near the target spawnTime seconds after it was given; when the component goes
// first, nothing drops.
class SpawnItemSkillEffect : public AbstractSkillEffect {
public:
    static constexpr float MinDistance = 3.0f;

    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> itemMasterData;
    int useCount = 1;
    int maxUseCount = 1;
    float spawnTime = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}

protected:
    void Update() override;

private:
    struct Pending {
        Platform::Core::Ref<CharacterBehaviour> target;
        Platform::Math::Vector3 position;
        double spawnAt = 0.0;
    };
    std::vector<Pending> pending_;
};

}  // namespace Orvik::Battle
