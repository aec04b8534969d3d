#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires dueTime seconds after it was attached, then every period, for as long as it exists.
class PeriodicSkillTrigger : public AbstractSkillTrigger {
public:
    float dueTime = 1.0f;
    float period = 1.0f;

    void Attach(CharacterBehaviour* owner) override;

protected:
    void Update() override;

private:
    bool attached_ = false;
    double nextAt_ = 0.0;
};

}  // namespace Orvik::Battle
