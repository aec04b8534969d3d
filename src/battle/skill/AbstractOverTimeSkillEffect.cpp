#include "src/battle/skill/AbstractOverTimeSkillEffect.h"

#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void AbstractOverTimeSkillEffect::Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) {
    if (!target) return;
    timers_.push_back({target, Platform::Core::Time::timeAsDouble() + dueTime});
}

void AbstractOverTimeSkillEffect::Update() {
    const double now = Platform::Core::Time::timeAsDouble();
    auto* environment = GameEnvironment::Instance();
    for (auto& timer : timers_) {
        auto* target = timer.target.get();
        // At most one tick per frame; a period of 0 or less would otherwise never leave the loop.
        if (!target || now + 1e-6 < timer.nextAt) continue;
        if (environment) Tick(*environment, target);
        timer.nextAt += period > 0.0f ? period : 0.0;
        if (timer.nextAt < now) timer.nextAt = now;
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.target.get(); });
}

}  // namespace Orvik::Battle
