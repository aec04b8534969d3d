#pragma once
#include "platform/core/Component.h"
#include "src/battle/character/ICameraTarget.h"

namespace Orvik::Battle::Spectator {

// The point the spectator camera follows and looks at: its own transform. It never asks for
// another camera nor to stop following.
class CharacterWatcherFollowTarget : public Platform::Core::Behaviour, public ICameraTarget {
public:
    static constexpr const char* ObjectName = "Watcher Follow Target";

    CharacterWatcherFollowTarget() = default;
    CharacterWatcherFollowTarget(const CharacterWatcherFollowTarget& other) : Behaviour(other) {}

    Platform::Core::Transform* CameraFollowTarget() const override { return transform(); }
    Platform::Core::Transform* CameraLookAtTarget() const override { return transform(); }
    Platform::Reactive::Observable<Platform::Assets::AssetReference> OnOverriddenCameraChanged() const override {
        return Platform::Reactive::Observable<Platform::Assets::AssetReference>::Never();
    }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStopCameraFollowing() const override {
        return Platform::Reactive::Observable<Platform::Reactive::Unit>::Never();
    }
};

}  // namespace Orvik::Battle::Spectator
