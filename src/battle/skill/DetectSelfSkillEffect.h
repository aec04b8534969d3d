#pragma once
#include <map>
#include <memory>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class CharacterBodySilhouette;
class CharacterTrackable;

// The reverse direction: shows the owner to each target and tracks the owner on the HUD.
class DetectSelfSkillEffect : public AbstractSkillEffect {
public:
    float duration = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    bool Holds(const CharacterBehaviour* character) const;

protected:
    // Targets that went without being taken back leave the owner's tracking on; end it here.
    void OnDestroy() override;

private:
    // Keyed by the target's instance id: an entry may outlive its target.
    std::map<int, Platform::Core::Ref<CharacterTrackable>> trackableDic;
    std::map<int, std::shared_ptr<CharacterBodySilhouette>> silhouetteDic;
};

}  // namespace Orvik::Battle
