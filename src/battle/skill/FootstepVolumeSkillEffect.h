#pragma once
#include <map>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class FootstepVolumeShares;

// Quietens the target's footsteps while given: the footstep sources of its body play at `volume`
// (0 silences them); on a floating killer, its movement sound. Overlapping effects on one body do
// not multiply; the quietest holds (FootstepVolumeShares). A body without such sources (the
// immortal killer, the mobs) is left alone.
class FootstepVolumeSkillEffect : public AbstractSkillEffect {
public:
    float volume = 1.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;
    bool Holds(const CharacterBehaviour* character) const;

protected:
    void OnDestroy() override;

private:
    // The shares given, per target: a body changed meanwhile keeps its own volume.
    std::map<int, Platform::Core::Ref<FootstepVolumeShares>> given_;
};

}  // namespace Orvik::Battle
