#pragma once
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/body/AbstractCharacterBody.h"

namespace Orvik::Battle {

// The base of bodies that fly. While quiet it rests on the ground and moves like a walker; the
// character's collider layer follows the flag.
class AbstractFloaterCharacterBody : public AbstractCharacterBody {
public:
    Platform::Reactive::Observable<bool> Quiet() const { return quiet; }
    bool IsQuiet() const { return quiet.Value(); }

protected:
    AbstractFloaterCharacterBody() = default;
    AbstractFloaterCharacterBody(const AbstractFloaterCharacterBody& other) : AbstractCharacterBody(other) {}

    Platform::Reactive::ReactiveProperty<bool> quiet{false};
};

}  // namespace Orvik::Battle
