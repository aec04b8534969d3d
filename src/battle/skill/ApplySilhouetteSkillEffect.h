#pragma once
#include <map>
#include <memory>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class CharacterBodySilhouette;
class CharacterTrackable;

// Shows each target to the owner, optionally tracking it on the owner's HUD at any distance.
class ApplySilhouetteSkillEffect : public AbstractSkillEffect {
public:
    float duration = 5.0f;
    bool infinity = false;
    bool trackableForOwner = false;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    bool Holds(const CharacterBehaviour* character) const;

private:
    // Keyed by the character's instance id: an entry may outlive its character.
    std::map<int, std::shared_ptr<CharacterBodySilhouette>> silhouetteDic;
    std::map<int, Platform::Core::Ref<CharacterTrackable>> trackableDic;
};

}  // namespace Orvik::Battle
