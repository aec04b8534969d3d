/*
 * Ends an activation once: the disposed subscription set doubles as the finished flag, and is set
 * before listeners hear, so a nested Dispose returns at once.
 */
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

void AbstractSkillLifeCycle::Dispose() {
    if (Disposable.IsDisposed()) return;
    Disposable.Dispose();
    onFinish.OnNext(Platform::Reactive::Unit{});
}

}  // namespace Orvik::Battle
