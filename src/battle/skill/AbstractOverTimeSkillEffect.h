#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class GameEnvironment;

// Acts on the target dueTime seconds after it was given, then every period, until the component goes
// at the end of the activation: leaving the range stops nothing, and a second giving runs a second timer.
class AbstractOverTimeSkillEffect : public AbstractSkillEffect {
public:
    float dueTime = 0.0f;
    float period = 1.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}

protected:
    void Update() override;
    // One tick on a target that is still there.
    virtual void Tick(GameEnvironment& environment, CharacterBehaviour* target) = 0;

private:
    struct Timer {
        Platform::Core::Ref<CharacterBehaviour> target;
        double nextAt = 0.0;
    };
    std::vector<Timer> timers_;
};

}  // namespace Orvik::Battle
