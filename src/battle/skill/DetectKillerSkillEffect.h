#pragma once
#include <map>
#include <memory>

#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class CharacterBodySilhouette;

// Shows each target to the owner in the killer colour and tracks it on the HUD at any distance.
class DetectKillerSkillEffect : public AbstractSkillEffect {
public:
    float time = 5.0f;
    bool infinity = false;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    bool Holds(const CharacterBehaviour* character) const;

private:
    // Keyed by the character's instance id: an entry may outlive its character.
    std::map<int, std::shared_ptr<CharacterBodySilhouette>> silhouetteDic;
};

}  // namespace Orvik::Battle
