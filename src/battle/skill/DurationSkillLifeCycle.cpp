/*
 * Subscribes to a timer on Attach, keeps the subscription in Disposable and calls Dispose when it
 * ticks.
 */
#include "src/battle/skill/DurationSkillLifeCycle.h"

#include "platform/reactive/FrameObservables.h"

namespace Orvik::Battle {

void DurationSkillLifeCycle::Attach(CharacterBehaviour* /*owner*/) {
    Disposable.Add(Platform::Reactive::Timer(time).Subscribe([this](long) { Dispose(); }));
}

}  // namespace Orvik::Battle
