/*
 * Swaps the battle's camera through queued jobs: Transit records the request and enqueues it,
 * Update drives the queue, and TransitJob loads the template, retires the previous camera and
 * announces the new one. A finished transit is remembered under its priority, so ReleaseCamera can
 * go back to the highest one left. Follow binds a target whose override events feed the same path.
 * Separately, an interval task tests whether the killer is in view.
 */
#include "src/battle/hud/CameraOrganizer.h"

#include <stdexcept>

#include "platform/camerarig/CameraBrain.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"
#include "src/addressable/AddressableExtension.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/ICameraTarget.h"
#include "src/battle/hud/AbstractCamera.h"
#include "src/battle/hud/SceneSearch.h"
#include "src/ui/FadeBehaviour.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Battle {

using Platform::Reactive::Unit;

// The cast goes sideways from the interface to the engine base. A target that is no engine object
// gets no weak handle and is kept as a plain pointer, so it must outlive this reference.
CameraOrganizer::TargetRef::TargetRef(ICameraTarget* target) : target_(target) {
    if (auto* object = dynamic_cast<const Platform::Core::Object*>(target)) {
        alive_ = object->weak_from_this();
        isObject_ = true;
    }
}

ICameraTarget* CameraOrganizer::TargetRef::get() const {
    if (!target_) return nullptr;
    if (!isObject_) return target_;
    // Both tests are needed: an object can be marked destroyed while some shared pointer still
    // keeps its memory.
    auto locked = alive_.lock();
    return locked && !locked->IsDestroyed() ? target_ : nullptr;
}

CameraOrganizer::CameraOrganizer() : assetLoader(std::make_unique<AssetLoader>()), taskQueue(std::make_unique<TaskQueue>(4, 1)) {}

// A copy takes the scene's settings and starts with nothing live.
CameraOrganizer::CameraOrganizer(const CameraOrganizer& other)
    : UniqueBehaviour(other), defaultCamera(other.defaultCamera), fader(other.fader), assetLoader(std::make_unique<AssetLoader>()),
      taskQueue(std::make_unique<TaskQueue>(4, 1)) {}

CameraOrganizer::~CameraOrganizer() = default;

void CameraOrganizer::RemapReferences(const Platform::Core::CloneMap& map) { fader = map.Map(fader.get()); }

AbstractCamera* CameraOrganizer::CurrentCamera() const { return current_.get(); }

Platform::Core::Transform* CameraOrganizer::current() const {
    auto* camera = current_.get();
    return camera ? camera->transform() : nullptr;
}

Platform::Reactive::Observable<Unit> CameraOrganizer::OnKillerFound() const {
    auto source = onKillerFound;
    return Platform::Reactive::Observable<Unit>([source](const Platform::Reactive::ObserverPtr<Unit>& down) {
        // The time of the last passed event belongs to one subscription, so subscribers don't use
        // up each other's window. Dropped events leave it alone: of events at 10, 25 and 40
        // seconds, only the one at 25 is dropped, as a gap of exactly 30 passes.
        auto last = std::make_shared<std::optional<double>>();
        return source.Subscribe([down, last](const Unit& value) {
            const double now = Platform::Core::Time::timeAsDouble();
            if (*last && now - **last < KillerFoundThrottleTime) return;
            *last = now;
            down->OnNext(value);
        });
    });
}

// Drops the former target's subscriptions first, so only one target can steer the camera; null
// therefore just unfollows. Before the first transit there is no camera to attach, but the target
// is kept for the Transit overload that names none.
void CameraOrganizer::Follow(ICameraTarget* followTarget) {
    Unfollow();
    if (!followTarget) return;
    currentFollowTarget = followTarget;
    if (auto* camera = current_.get()) camera->Follow(followTarget);
    followTargetDisposable.Add(followTarget->OnOverriddenCameraChanged().Subscribe([this](const Platform::Assets::AssetReference& camera) {
        if (AddressableExtension::HasReference(camera))
            Transit(camera, currentFollowTarget.get(), OverriddenCameraPriority);
        else
            ReleaseCamera(OverriddenCameraPriority);
    }));
    followTargetDisposable.Add(followTarget->OnStopCameraFollowing().Subscribe([this](const Unit&) {
        Unfollow();
        // Nothing to stop before the first transit.
        if (auto* camera = current_.get()) camera->Dispose();
    }));
}

void CameraOrganizer::Unfollow() {
    if (auto* camera = current_.get()) camera->UnFollow();
    followTargetDisposable.Clear();
    currentFollowTarget = TargetRef();
}

// Only the request is recorded now; the live camera changes later, when the queue runs the job.
// The job takes copies, and its weak target reference reads as none if an engine object is
// destroyed while it waits.
void CameraOrganizer::Transit(const Platform::Assets::AssetReference& cameraTemplateAsset, ICameraTarget* followTarget, int priority) {
    lastTransition_ = Transition{cameraTemplateAsset, priority};
    auto chosen = AddressableExtension::HasReference(cameraTemplateAsset) ? cameraTemplateAsset : defaultCamera;
    TargetRef target(followTarget);
    taskQueue->Enqueue([this, chosen, target, priority](Platform::Async::CancellationToken cancellation) {
        return TransitJob(chosen, target, priority, cancellation);
    });
}

void CameraOrganizer::Transit(const Platform::Assets::AssetReference& cameraTemplateAsset, int priority) {
    Transit(cameraTemplateAsset, currentFollowTarget.get(), priority);
}

Platform::Async::Task<> CameraOrganizer::TransitJob(Platform::Assets::AssetReference cameraTemplateAsset, TargetRef followTarget,
                                                    int priority, Platform::Async::CancellationToken cancellation) {
    // Taken before the wait, since the organizer may be destroyed while the template loads; once
    // resumed, members are used only after this reference is checked.
    Platform::Core::Ref<CameraOrganizer> self(this);
    auto* instance = co_await assetLoader->InstantiateAsync(cameraTemplateAsset, transform(), false);
    // The queue went with its organizer.
    if (!self.get() || cancellation.IsCancellationRequested()) co_return;
    // This failure and the next throw before the current camera is touched, so it stays live.
    if (!instance) throw std::runtime_error("no camera instance for " + cameraTemplateAsset.AssetGUID());
    auto* camera = instance->GetComponent<AbstractCamera>();
    if (!camera) {
        assetLoader->Destroy(instance);
        throw std::runtime_error("the camera template " + instance->name() + " carries no AbstractCamera");
    }
    auto* previous = current_.get();
    if (previous) {
        previous->SetPriority(InactiveCameraPriority);
        previous->Dispose();
    }
    current_ = camera;
    camera->SetPriority(priority);
    if (auto* target = followTarget.get()) camera->Follow(target);
    activeCameras[priority] = CameraInfo{cameraTemplateAsset, followTarget};

    // A previous camera with an exit blend decides how it is left; otherwise the new camera's own
    // blend applies.
    const bool exitBlend = previous && previous->UseExitBlend();
    Platform::CameraRig::CameraBlendDefinition blend(exitBlend ? previous->ExitBlendStyle() : camera->BlendStyle(),
                                                     exitBlend ? previous->ExitBlendTime() : camera->BlendTime());
    if (!virtualCameraBrain) virtualCameraBrain = Platform::CameraRig::CameraBrain::Find();
    if (auto* brain = virtualCameraBrain.get()) brain->DefaultBlend = blend;
    // The blend still needs the camera it leaves, so that object goes only later: a 0.5 second
    // blend keeps it for 1.5 seconds.
    if (previous) Destroy(previous->gameObject(), blend.Time + 1.0f);
    onTransit.OnNext(TransitEvent{camera, currentFollowTarget.get()});
}

// The map is ordered by priority, so its last entry is the highest left. With 1 and 2 stored,
// releasing 2 transits back to the template and target of 1. An unknown priority does nothing, and
// releasing the last entry leaves the live camera in place.
void CameraOrganizer::ReleaseCamera(int priority) {
    if (activeCameras.erase(priority) == 0 || activeCameras.empty()) return;
    const auto& [highest, info] = *activeCameras.rbegin();
    Transit(info.CameraTemplateAsset, info.FollowTarget.get(), highest);
}

Platform::Async::Task<> CameraOrganizer::FadeOut() {
    if (auto* cover = fader.get()) co_await cover->FadeIn();
}

Platform::Async::Task<> CameraOrganizer::FadeIn() {
    if (auto* cover = fader.get()) co_await cover->FadeOut();
}

void CameraOrganizer::NotifyKillerFound() { onKillerFound.OnNext(Unit{}); }

void CameraOrganizer::Awake() {
    UniqueBehaviour::Awake();
    if (duplicatedInstance) return;
    virtualCameraBrain = Platform::CameraRig::CameraBrain::Find();
    intervalTask.AddTask([this](float) { CheckKillerVisible(); }, 0.3f);
}

void CameraOrganizer::Update() {
    taskQueue->Update();
    intervalTask.Update();
}

void CameraOrganizer::OnDestroy() {
    UniqueBehaviour::OnDestroy();
    // Subscriptions go before the queue, so no target event can enqueue a transit on a disposed
    // queue.
    followTargetDisposable.Clear();
    taskQueue->Dispose();
    assetLoader->Dispose();
}

CharacterBehaviour* CameraOrganizer::FindKiller() {
    // The world's registry is out of the HUD root's reach; the killer is the one in the loaded scenes.
    for (auto* character : SceneSearch::FindAll<CharacterBehaviour>(false))
        if (character->IsKiller()) return character;
    return nullptr;
}

void CameraOrganizer::CheckKillerVisible() {
    auto* killer = FindKiller();
    auto* camera = current();
    if (!killer || !camera) return;
    auto* eyeTransform = killer->Eye();
    auto* mainCamera = Platform::UI::Camera::main();
    if (!eyeTransform || !mainCamera) return;
    const auto eye = eyeTransform->position();
    const auto viewport = mainCamera->WorldToViewportPoint(eye);
    // Negative z lies behind the camera, where x and y alone could still fall within 0 to 1.
    if (viewport.z < 0.0f || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;
    const auto offset = camera->position() - eye;
    const float distance = offset.magnitude();
    const auto direction = distance <= 0.00001f ? Platform::Math::Vector3::zero() : offset / distance;
    // The ray runs from the eye to the live camera, so a hit on the Default layer within that
    // distance means the view is blocked.
    if (!Platform::Physics::Physics::Raycast(eye, direction, distance, Platform::Core::LayerMask::GetMask("Default")))
        NotifyKillerFound();
}

}  // namespace Orvik::Battle
