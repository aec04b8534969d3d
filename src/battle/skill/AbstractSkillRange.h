#pragma once
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Which characters one activation reaches; it reports them entering and leaving, and lets every
// character still inside go when it is disposed.
class AbstractSkillRange : public Platform::Core::Behaviour {
public:
    AbstractSkillRange() = default;
    AbstractSkillRange(const AbstractSkillRange& other) : Behaviour(other) {}

    // Characters reaching the range; only subscribers present at the time hear of them.
    virtual Platform::Reactive::Observable<CharacterBehaviour*> OnEnter() const { return onEnter; }
    // Characters leaving it.
    virtual Platform::Reactive::Observable<CharacterBehaviour*> OnExit() const { return onExit; }
    // Starts looking for the owner; entries may be reported during it.
    virtual void Attach(CharacterBehaviour* owner) = 0;
    // Ends the range, reporting the exit of everybody still inside.
    virtual void Dispose() = 0;

protected:
    Platform::Reactive::Subject<CharacterBehaviour*> onEnter;
    Platform::Reactive::Subject<CharacterBehaviour*> onExit;
};

}  // namespace Orvik::Battle
