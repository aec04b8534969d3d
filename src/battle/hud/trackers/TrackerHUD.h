#pragma once
#include <utility>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::UI {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class SimpleAnimation;
class Text;
}  // namespace Platform::UI

namespace Orvik::Battle {

class ATrackerImageSupport;
class RingCircle;
class Trackable;

// One HUD marker of a trackable: on the target while it is inside the screen ring, with its
// distance; on the ring's edge with an arrow towards it when it is outside or behind the camera.
class TrackerHUD : public Platform::Core::Behaviour {
public:
    enum class LoopType { Defautl = 0, Focus = 1, FocusFast = 2 };

    static constexpr float FadeAnimationDuration = 1.0f;
    static constexpr const char* FadeInState = "FadeIn";
    static constexpr const char* FadeOutState = "FadeOut";
    static constexpr const char* FocusState = "Focus";
    static constexpr const char* FocusFastState = "FocusFast";

    TrackerHUD() = default;
    // A copy starts with no target and not shown.
    TrackerHUD(const TrackerHUD& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Set on the template.
    LoopType loopType = LoopType::Defautl;
    Platform::Core::Ref<Platform::UI::Image> image;
    // Enabled only when `loopType` is not `Defautl`.
    Platform::Core::Ref<Platform::UI::Image> focusImage;
    // In the marker parent's local units.
    float ringRadius = 0.0f;
    // States "FadeIn", "FadeOut", "Focus", "FocusFast".
    Platform::Core::Ref<Platform::UI::SimpleAnimation> animator;
    Platform::Core::Ref<Platform::Core::Transform> angleTransform;
    Platform::Core::Ref<Platform::UI::CanvasGroup> angleCanvasGroup;
    Platform::Core::Ref<Platform::UI::Text> distanceText;
    Platform::Core::Ref<Platform::UI::CanvasGroup> distanceTextCanvasGroup;
    float alphaAnimationDuration = 0.1f;
    // Optional.
    Platform::Core::Ref<ATrackerImageSupport> trackerImageSupport;

    void Configure(Trackable* target);
    void Tick();
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    Platform::Math::Vector2 WorldToLocalPosition(const Platform::Math::Vector3& worldPosition) const;
    // (pitch, yaw) in degrees, each in -180..180, of the rotation looking along the camera-space vector.
    std::pair<float, float> CalculateAngleAxes(const Platform::Math::Vector3& cameraSpace) const;
    void UpdateAngle(bool outside, Platform::Math::Vector2 direction);
    void UpdateDistanceText(bool outside, float distance);
    Battle::RingCircle* RingCircle() const;

    Trackable* Target() const;
    bool Visible() const { return visible; }
    bool IsSatisfiedToShow() const { return isSatisfiedToShow.Value(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // current + (goal - current) * clamp01(deltaTime / alphaAnimationDuration).
    void MoveAlpha(Platform::UI::CanvasGroup* group, float goal) const;

    Platform::Reactive::ReactiveProperty<bool> isSatisfiedToShow{false};
    Platform::Core::Ref<Trackable> target;
    Platform::Core::Ref<Platform::UI::Canvas> uiRootCanvas;
    Platform::Core::Ref<Platform::UI::Camera> mainCamera;
    bool visible = false;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Battle
