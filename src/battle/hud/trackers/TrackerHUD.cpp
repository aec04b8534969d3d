/*
 * Drives one marker from its trackable. Configure ties Show and Hide to `isSatisfiedToShow`, Start
 * caches the canvas and camera, and Tick then writes that property and, while the marker is shown,
 * places it on the target or on the ring. Show and Hide are coroutines that share the animator and
 * `visible` with Tick, so they read their references again after waiting.
 */
#include "src/battle/hud/trackers/TrackerHUD.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/RingCircle.h"
#include "src/battle/hud/trackers/ATrackerImageSupport.h"
#include "src/battle/hud/trackers/HudPlacement.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

using Platform::Math::Quaternion;
using Platform::Math::Vector2;
using Platform::Math::Vector3;

namespace {

// An authored marker may lack a state; that state then plays nothing.
void TrackerPlay(Platform::UI::SimpleAnimation* animation, const char* state) {
    if (animation && animation->HasState(state)) animation->Play(state);
}

// Maps Euler angles in 0..360 to -180..180, so that a small turn either way stays small: 350 gives
// fmod(530, 360) = 170, then -10; 90 stays 90; 180 becomes -180.
float TrackerWrapAngle(float angle) {
    return std::clamp(std::fmod(angle + 180.0f, 360.0f), 0.0f, 360.0f) - 180.0f;
}

// A vector too short to have a usable direction gives zero instead of a division by almost
// nothing.
Vector2 TrackerNormalised(Vector2 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? Vector2{v.x / length, v.y / length} : Vector2::zero();
}

}  // namespace

// Takes the authored fields only. Target, subscriptions, cached canvas and camera keep their
// defaults, so a copy needs its own Configure and Start.
TrackerHUD::TrackerHUD(const TrackerHUD& other)
    : Behaviour(other),
      loopType(other.loopType),
      image(other.image),
      focusImage(other.focusImage),
      ringRadius(other.ringRadius),
      animator(other.animator),
      angleTransform(other.angleTransform),
      angleCanvasGroup(other.angleCanvasGroup),
      distanceText(other.distanceText),
      distanceTextCanvasGroup(other.distanceTextCanvasGroup),
      alphaAnimationDuration(other.alphaAnimationDuration),
      trackerImageSupport(other.trackerImageSupport) {}

void TrackerHUD::RemapReferences(const Platform::Core::CloneMap& map) {
    image = map.Map(image.get());
    focusImage = map.Map(focusImage.get());
    animator = map.Map(animator.get());
    angleTransform = map.Map(angleTransform.get());
    angleCanvasGroup = map.Map(angleCanvasGroup.get());
    distanceText = map.Map(distanceText.get());
    distanceTextCanvasGroup = map.Map(distanceTextCanvasGroup.get());
    trackerImageSupport = map.Map(trackerImageSupport.get());
}

Trackable* TrackerHUD::Target() const { return target.get(); }

// The method has the same name as the type, hence the qualified `Battle::RingCircle`.
RingCircle* TrackerHUD::RingCircle() const { return Battle::RingCircle::Instance(); }

// To be called once per marker: each call adds another subscription, and every change would then
// run Show and Hide more than once.
void TrackerHUD::Configure(Trackable* value) {
    target = value;
    if (auto* focus = focusImage.get()) focus->SetEnabled(loopType != LoopType::Defautl);
    subscriptions.Add(isSatisfiedToShow.Subscribe([this](bool show) {
        (show ? Show() : Hide()).Forget();
    }));
    // Stays inactive until Show turns it on.
    if (auto* a = animator.get()) a->gameObject()->SetActive(false);
}

void TrackerHUD::Start() {
    uiRootCanvas = HudPlacement::FindUIRootCanvas(this);
    mainCamera = Platform::UI::Camera::main();
}

// The subscription captures a raw `this`, so it must not outlive the component.
void TrackerHUD::OnDestroy() { subscriptions.Dispose(); }

Platform::Async::Task<> TrackerHUD::Show() {
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto* a = animator.get();
    if (a) a->gameObject()->SetActive(true);
    visible = true;
    TrackerPlay(a, FadeInState);
    if (auto* support = trackerImageSupport.get()) support->UpdateSprite(image.get(), target.get());
    // Default markers are done after the fade-in. The focusing ones wait frame by frame for it to
    // end, since starting their loop earlier would cut it off.
    if (loopType == LoopType::Defautl) co_return;
    while (animator && animator->IsPlaying()) co_await Platform::Async::NextFrame(token);
    if (auto* focus = focusImage.get(); focus && target)
        focus->color = Trackable::FromColor32(target->HudColor());
    TrackerPlay(animator.get(), loopType == LoopType::Focus ? FocusState : FocusFastState);
}

// `visible` drops only after the one-second fade, but Tick stops moving the marker as soon as the
// condition is false, so it fades out in place.
Platform::Async::Task<> TrackerHUD::Hide() {
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    if (auto* a = animator.get()) {
        if (a->IsPlaying()) a->Stop();
        TrackerPlay(a, FadeOutState);
    }
    co_await Platform::Async::Delay(FadeAnimationDuration, token);
    // Shown again meanwhile: stays visible.
    if (!isSatisfiedToShow.Value()) visible = false;
}

void TrackerHUD::Tick() {
    auto* t = target.get();
    auto* camera = mainCamera.get();
    if (!t || !camera) return;
    auto* ring = RingCircle();
    auto* origin = ring ? ring->OriginCharacter() : nullptr;
    // Written before the early return below, because this is what sets off Show for a marker that
    // isn't visible yet.
    isSatisfiedToShow.SetValue(t->IsShowableTrack(origin));
    if (!isSatisfiedToShow.Value() || !visible) return;
    auto* point = t->TrackingPoint();
    if (!point) return;

    const Vector3 p = point->position();
    auto* cameraTransform = camera->transform();
    // The offset from the camera, turned by the inverse of its rotation, gives the target in the
    // camera's own axes.
    const Vector3 c = Quaternion::Inverse(cameraTransform->rotation()) * (p - cameraTransform->position());
    const Vector2 local = WorldToLocalPosition(p);
    // A point behind the camera can still project near the centre, so negative depth alone counts
    // as outside. With a radius of 300, a local point of (400, 0) is outside too.
    const bool outside = camera->WorldToViewportPoint(p).z < 0.0f || local.magnitude() > ringRadius;
    const auto [pitch, yaw] = CalculateAngleAxes(c);
    // Yaw becomes x and negated pitch becomes y. Yaw 30 and pitch -10 give (30, 10), normalised to
    // about (0.95, 0.32); on a ring of radius 300 the marker sits near (285, 95).
    const Vector2 dir = TrackerNormalised({yaw, -pitch});
    UpdateAngle(outside, dir);
    // Measured from the ring's character, not from the camera; 0 when there is none.
    const float distance = origin ? Vector3::Distance(origin->transform()->position(), p) : 0.0f;
    UpdateDistanceText(outside, distance);
    if (auto* i = image.get()) i->color = Trackable::FromColor32(t->HudColor());
    HudPlacement::SetLocalPosition(this, outside ? Vector2{dir.x * ringRadius, dir.y * ringRadius} : local);
}

Vector2 TrackerHUD::WorldToLocalPosition(const Vector3& worldPosition) const {
    return HudPlacement::WorldToLocalPosition(this, mainCamera.get(), uiRootCanvas.get(), worldPosition);
}

std::pair<float, float> TrackerHUD::CalculateAngleAxes(const Vector3& cameraSpace) const {
    auto* camera = mainCamera.get();
    const Vector3 up = camera ? camera->transform()->up() : Vector3::up();
    const Vector3 euler = Quaternion::LookRotation(cameraSpace, up).eulerAngles();
    return {TrackerWrapAngle(euler.x), TrackerWrapAngle(euler.y)};
}

void TrackerHUD::UpdateAngle(bool outside, Vector2 direction) {
    const Vector2 dir = TrackerNormalised(direction);
    // The rotation carries "up" onto the direction, so the arrow has to point up when unrotated.
    if (auto* arrow = angleTransform.get())
        arrow->SetRotation(Quaternion::FromToRotation(Vector3::up(), {dir.x, dir.y, 0.0f}));
    MoveAlpha(angleCanvasGroup.get(), outside ? 1.0f : 0.0f);
}

void TrackerHUD::UpdateDistanceText(bool outside, float distance) {
    // Whole units, halves away from zero.
    if (auto* text = distanceText.get()) {
        char buffer[32];
        // Rounded first because "%.0f" alone usually takes halves to the even number: 12.5 shows
        // as 13, not 12.
        std::snprintf(buffer, sizeof buffer, "%.0f", std::round(distance));
        text->SetText(buffer);
    }
    // The opposite goal to the arrow's in UpdateAngle, so one fades in as the other fades out.
    MoveAlpha(distanceTextCanvasGroup.get(), outside ? 0.0f : 1.0f);
}

// Covers a share of the remaining gap each frame, so it eases towards the goal. With 0.02 s frames
// and a duration of 0.1 the share is 0.2: from 0 to 1 it goes 0.2, 0.36, 0.488. The clamp stops a
// long frame from overshooting, and a duration of 0 or less jumps straight there.
void TrackerHUD::MoveAlpha(Platform::UI::CanvasGroup* group, float goal) const {
    if (!group) return;
    const float t = alphaAnimationDuration > 0.0f
                        ? std::clamp(Platform::Core::Time::deltaTime() / alphaAnimationDuration, 0.0f, 1.0f)
                        : 1.0f;
    group->SetAlpha(group->alpha() + (goal - group->alpha()) * t);
}

}  // namespace Orvik::Battle
