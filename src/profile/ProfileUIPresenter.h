#pragma once
#include "platform/core/Component.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/profile/ProfileUIArg.h"

namespace Orvik::Profile {

// The own profile screen's presenter, as far as the header uses it: the argument it was opened
// with and a signal after each change of name, title or icon. The screen's own flows come with
// the profile screens; until then `ProfileUpdated` is how a change is announced.
class ProfileUIPresenter : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    ProfileUIPresenter() = default;
    // A copy signals on a stream of its own.
    ProfileUIPresenter(const ProfileUIPresenter& other) : Behaviour(other) {}

    void Inject(Platform::DI::DiContainer& container) override;

    const ProfileUIArg& Arg() const { return arg; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnProfileUpdated() const { return onProfileUpdated; }
    void ProfileUpdated() { onProfileUpdated.OnNext(Platform::Reactive::Unit{}); }

protected:
    void OnDestroy() override { onProfileUpdated.OnCompleted(); }

private:
    ProfileUIArg arg;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onProfileUpdated;
};

}  // namespace Orvik::Profile
