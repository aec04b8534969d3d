#pragma once
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// A place in the stage that reports the characters standing inside it, for one volume's effect.
class AbstractEffectVolume : public Platform::Core::Behaviour {
public:
    AbstractEffectVolume() = default;
    AbstractEffectVolume(const AbstractEffectVolume& other) : Behaviour(other) {}

    // Characters entering the volume.
    virtual Platform::Reactive::Observable<CharacterBehaviour*> OnEnter() const { return onEnter; }
    // Characters leaving it (also every one still inside when it ends).
    virtual Platform::Reactive::Observable<CharacterBehaviour*> OnExit() const { return onExit; }

protected:
    Platform::Reactive::Subject<CharacterBehaviour*> onEnter;
    Platform::Reactive::Subject<CharacterBehaviour*> onExit;
};

}  // namespace Orvik::Battle
