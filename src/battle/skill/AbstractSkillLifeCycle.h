#pragma once
#include "platform/core/Component.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// How long one activation lasts; a kind finishes it by calling Dispose.
class AbstractSkillLifeCycle : public Platform::Core::Behaviour {
public:
    AbstractSkillLifeCycle() = default;
    AbstractSkillLifeCycle(const AbstractSkillLifeCycle& other) : Behaviour(other) {}

    // Finish now: stop watching, then tell OnFinish once; later calls do nothing.
    virtual void Dispose();
    // Starts watching for the owner; a kind may finish during it.
    virtual void Attach(CharacterBehaviour* owner) = 0;

    // The end of the activation.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFinish() const { return onFinish; }
    bool IsFinished() const { return Disposable.IsDisposed(); }

    // The subscriptions the kind makes while attached.
    Platform::Reactive::CompositeDisposable Disposable;

protected:
    void OnDestroy() override { Dispose(); }

    Platform::Reactive::Subject<Platform::Reactive::Unit> onFinish;
};

}  // namespace Orvik::Battle
