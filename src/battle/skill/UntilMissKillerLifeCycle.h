#pragma once
#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

class Trackable;

// Lasts while the owner still has the killer in view: silhouetted or tracked toward the owner, or
// the killer hidden in a form that keeps it known; finishes at the first frame without it.
class UntilMissKillerLifeCycle : public AbstractSkillLifeCycle {
public:
    void Attach(CharacterBehaviour* owner) override;

    Platform::Core::Ref<CharacterBehaviour> Owner;
    Platform::Core::Ref<Battle::Trackable> KillerTrackable;

protected:
    void Update() override;

private:
    bool StillKnown() const;
};

}  // namespace Orvik::Battle
