#pragma once
#include "platform/reactive/Observable.h"

namespace Orvik::Battle {

// A weapon that tells each attack it actually made (a shot fired, a melee motion started) with
// the seconds during which its hits may still arrive. The host counts reported hits against
// these windows.
class IAttackWindowSource {
public:
    virtual ~IAttackWindowSource() = default;
    virtual Platform::Reactive::Observable<float> OnAttackWindow() const = 0;
};

}  // namespace Orvik::Battle
