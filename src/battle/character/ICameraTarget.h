#pragma once
#include "platform/assets/AssetReference.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

// What a battle camera follows and looks at, and when it is to switch or stop.
class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;
    virtual Platform::Core::Transform* CameraFollowTarget() const = 0;
    virtual Platform::Core::Transform* CameraLookAtTarget() const = 0;
    // The camera override of the weapon being aimed, an empty reference when none.
    virtual Platform::Reactive::Observable<Platform::Assets::AssetReference> OnOverriddenCameraChanged() const = 0;
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnStopCameraFollowing() const = 0;
};

}  // namespace Orvik::Battle
