#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// The battle cameras: the active camera, what it follows, the camera switches asked for and the
// killer-found cue.
class CameraOrganizer : public UniqueBehaviour<CameraOrganizer> {
public:
    using Transition = std::pair<Platform::Assets::AssetReference, std::int32_t>;
    static constexpr double KillerFoundInterval = 30.0;

    CameraOrganizer() = default;
    CameraOrganizer(const CameraOrganizer& other) : UniqueBehaviour(other) {}

    // Stops following the previous target and follows this one.
    void Follow(CharacterBehaviour* target);
    CharacterBehaviour* FollowTarget() const;
    // Queues a switch to the camera of the asset, keeping the follow target.
    void Transit(const Platform::Assets::AssetReference& cameraAsset, std::int32_t priority) {
        lastTransition_ = Transition{cameraAsset, priority};
    }
    const std::optional<Transition>& LastTransition() const { return lastTransition_; }

    // The transform of the active camera, or none.
    Platform::Core::Transform* current() const;
    void SetCurrent(Platform::Core::Transform* camera);

    // Publishes the killer-found event, at most once per 30 seconds of game time.
    void NotifyKillerFound();
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnKillerFound() const { return onKillerFound_; }

private:
    Platform::Core::Ref<CharacterBehaviour> target_;
    Platform::Core::Ref<Platform::Core::Transform> current_;
    std::optional<Transition> lastTransition_;
    std::optional<double> lastKillerFoundTime_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onKillerFound_;
};

}  // namespace Orvik::Battle
