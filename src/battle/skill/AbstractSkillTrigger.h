#pragma once
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Decides when a skill fires: one component of a trigger template, instantiated per skill and
// attached to the owner on the host only.
class AbstractSkillTrigger : public Platform::Core::Behaviour {
public:
    AbstractSkillTrigger() = default;
    // A copy made from a template gets a subject of its own.
    AbstractSkillTrigger(const AbstractSkillTrigger& other) : Behaviour(other) {}

    // One event per firing; events while nobody listens are lost.
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnTrigger() const { return onTrigger; }
    // Starts watching for the owner.
    virtual void Attach(CharacterBehaviour* owner) = 0;
    // Whether the trigger's situation still holds, asked before an alive-only skill is re-invoked.
    virtual bool IsAvailableInvoke() const { return false; }

protected:
    void Fire() { onTrigger.OnNext(Platform::Reactive::Unit{}); }

    Platform::Reactive::Subject<Platform::Reactive::Unit> onTrigger;
};

}  // namespace Orvik::Battle
