#pragma once
#include "platform/reactive/Observable.h"
#include "src/battle/skill/AttackWindow.h"

namespace Orvik::Battle {

// A weapon that tells each attack it actually made (a shot fired, a melee motion started) with
// the seconds during which its hits may still arrive and the reach of its bullet or hit objects.
// The host counts reported hits against these windows.
class IAttackWindowSource {
public:
    virtual ~IAttackWindowSource() = default;
    virtual Platform::Reactive::Observable<AttackWindow> OnAttackWindow() const = 0;
};

}  // namespace Orvik::Battle
