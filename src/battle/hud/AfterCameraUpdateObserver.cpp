/*
 * Relays the late update to subscribers one step after the cameras' execution order, so they see
 * the placement of the current frame. Instance creates and registers the observer on demand, and
 * OnDestroy withdraws it.
 */
#include "src/battle/hud/AfterCameraUpdateObserver.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik::Battle {

namespace {
Platform::Core::Ref<AfterCameraUpdateObserver> afterCameraUpdateObserverInstance;
}

AfterCameraUpdateObserver* AfterCameraUpdateObserver::Instance() {
    // An observer already marked for destruction counts as gone, and the caller gets a new one.
    if (auto* live = afterCameraUpdateObserverInstance.get(); live && !live->IsDestroyRequested()) return live;
    auto* go = Platform::Core::GameObject::Create("AfterCameraUpdateObserver");
    Platform::Core::Object::DontDestroyOnLoad(go);
    auto* observer = go->AddComponent<AfterCameraUpdateObserver>();
    afterCameraUpdateObserverInstance = observer;
    return observer;
}

// Right after the cameras, before anything aims from them.
int AfterCameraUpdateObserver::ExecutionOrder() const { return Platform::Core::ExecutionOrder::Camera + 1; }

void AfterCameraUpdateObserver::LateUpdate() { onLateUpdate_.OnNext({}); }

void AfterCameraUpdateObserver::OnDestroy() {
    // A replacement may have been registered before the old observer is destroyed, so each clears
    // only its own entry.
    if (afterCameraUpdateObserverInstance.get() == this) afterCameraUpdateObserverInstance.reset();
}

}  // namespace Orvik::Battle
