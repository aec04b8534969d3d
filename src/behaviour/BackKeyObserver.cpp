#include "src/behaviour/BackKeyObserver.h"

#include "platform/input/InputSystem.h"

namespace Orvik {

BackKeyObserver::BackKeyObserver(const BackKeyObserver& other)
    : Behaviour(other), suspended_(std::make_shared<bool>(*other.suspended_)) {}

Platform::Reactive::Observable<Platform::Reactive::Unit> BackKeyObserver::OnBackKeyPressed() const {
    // The property publishes true on the key-down frame and false on the next; the pair that
    // leaves true is the press. Suspension is read when the pair forms, so a press made while
    // suspended is dropped rather than deferred.
    return backKeyPressed_.Pairwise()
        .Where([suspended = suspended_](const Platform::Reactive::Pair<bool>& pair) {
            return pair.Previous && !*suspended;
        })
        .AsUnitObservable();
}

void BackKeyObserver::Update() {
    backKeyPressed_.SetValue(Platform::Input::InputSystem::GetKeyDown(Platform::Input::Key::Escape));
}

}  // namespace Orvik
