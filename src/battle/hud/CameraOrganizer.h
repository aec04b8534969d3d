#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/utils/IntervalTask.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::CameraRig {
class CameraBrain;
}
namespace Orvik {
class AssetLoader;
class TaskQueue;
}
namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik::Battle {

class AbstractCamera;
class CharacterBehaviour;
class ICameraTarget;

// The battle scene's one live camera: which camera template is live, what it follows, how the rig
// blends into it, the screen cover, and the throttled cue that the killer is on screen.
class CameraOrganizer : public UniqueBehaviour<CameraOrganizer> {
public:
    static constexpr int BaseCameraPriority = 1;
    static constexpr int OverriddenCameraPriority = 2;
    static constexpr int WatcherCameraPriority = 3;
    static constexpr int InactiveCameraPriority = -1;
    static constexpr double KillerFoundThrottleTime = 30.0;

    // A camera target held weakly when it is an engine object: it reads as none once destroyed.
    class TargetRef {
    public:
        TargetRef() = default;
        TargetRef(ICameraTarget* target);  // NOLINT: converts like a pointer
        ICameraTarget* get() const;
        bool operator==(const TargetRef& other) const { return get() == other.get(); }

    private:
        ICameraTarget* target_ = nullptr;
        std::weak_ptr<const Platform::Core::Object> alive_;
        bool isObject_ = false;
    };

    struct CameraInfo {
        Platform::Assets::AssetReference CameraTemplateAsset;
        TargetRef FollowTarget;
    };

    using TransitEvent = std::pair<AbstractCamera*, ICameraTarget*>;
    // The last Transit asked for (template as given, priority).
    using Transition = std::pair<Platform::Assets::AssetReference, std::int32_t>;

    // Set in the scene.
    Platform::Assets::AssetReference defaultCamera;
    Platform::Core::Ref<UI::FadeBehaviour> fader;

    CameraOrganizer();
    CameraOrganizer(const CameraOrganizer& other);
    ~CameraOrganizer() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    AbstractCamera* CurrentCamera() const;
    // The live camera's transform (where skills and aim look from), or none.
    Platform::Core::Transform* current() const;
    ICameraTarget* FollowTarget() const { return currentFollowTarget.get(); }
    const std::map<int, CameraInfo>& ActiveCameras() const { return activeCameras; }
    const std::optional<Transition>& LastTransition() const { return lastTransition_; }

    // One event per finished transit: the new camera and the organizer's follow target then.
    Platform::Reactive::Observable<TransitEvent> OnTransit() const { return onTransit; }
    // A new stream per read: its first event passes, then events are dropped for 30 seconds.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnKillerFound() const;

    void Follow(ICameraTarget* followTarget);
    void Unfollow();
    void Transit(const Platform::Assets::AssetReference& cameraTemplateAsset, ICameraTarget* followTarget, int priority);
    void Transit(const Platform::Assets::AssetReference& cameraTemplateAsset, int priority);
    void ReleaseCamera(int priority);

    // Covers the screen (the fader shows); ends when the fade ends.
    Platform::Async::Task<> FadeOut();
    // Uncovers the screen.
    Platform::Async::Task<> FadeIn();

    // Publishes one killer-found event (each subscriber's throttle applies).
    void NotifyKillerFound();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> TransitJob(Platform::Assets::AssetReference cameraTemplateAsset, TargetRef followTarget, int priority,
                                       Platform::Async::CancellationToken cancellation);
    void CheckKillerVisible();
    static CharacterBehaviour* FindKiller();

    std::unique_ptr<AssetLoader> assetLoader;
    std::unique_ptr<TaskQueue> taskQueue;
    std::map<int, CameraInfo> activeCameras;
    Platform::Reactive::CompositeDisposable followTargetDisposable;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onKillerFound;
    Platform::Reactive::Subject<TransitEvent> onTransit;
    Platform::Core::Ref<Platform::CameraRig::CameraBrain> virtualCameraBrain;
    Platform::Core::Ref<AbstractCamera> current_;
    TargetRef currentFollowTarget;
    IntervalTask intervalTask;
    std::optional<Transition> lastTransition_;
};

}  // namespace Orvik::Battle
