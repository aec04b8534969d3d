#include "src/battle/skill/PeriodicSkillTrigger.h"

#include "platform/core/Time.h"

namespace Orvik::Battle {

void PeriodicSkillTrigger::Attach(CharacterBehaviour* /*owner*/) {
    attached_ = true;
    nextAt_ = Platform::Core::Time::timeAsDouble() + dueTime;
}

void PeriodicSkillTrigger::Update() {
    if (!attached_) return;
    const double now = Platform::Core::Time::timeAsDouble();
    // One firing per frame at most; a period of 0 or less would otherwise never leave the loop.
    if (now + 1e-6 < nextAt_) return;
    Fire();
    nextAt_ += period > 0.0f ? period : 0.0;
    if (nextAt_ < now) nextAt_ = now;
}

}  // namespace Orvik::Battle
