#pragma once
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::MasterData {
class MobMasterData;
}

namespace Orvik::Battle {

// Lures the mobs of the chosen kinds near the current character to follow this effect.
class AttractWolfSkillEffect : public AbstractSkillEffect {
public:
    float range = 50.0f;
    std::vector<std::shared_ptr<const MasterData::MobMasterData>> attractMobMasterDataIds;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    CharacterBehaviour* CurrentCharacter() const;

protected:
    void Update() override;

private:
    Platform::Core::Ref<CharacterBehaviour> currentCharacter_;
};

}  // namespace Orvik::Battle
