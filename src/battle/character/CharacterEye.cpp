/*
 * Finds the point a character aims at by casting from the camera, and tracks how long a character
 * has been in focus. UpdateFocusWithCamera is the entry: it tries the wide sphere cast when asked,
 * falls back to the thin ray, corrects points too near the eye and then publishes the result. Both
 * casts share the hits buffer, so one must be finished with it before the other starts.
 * CurrentFocus carries over between calls, as the aim assist and the focus time both build on its
 * last value.
 */
#include "src/battle/character/CharacterEye.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/reactive/Operators.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;
using Platform::Physics::Physics;
using Platform::Physics::RaycastHit;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// The projection on the view below which (or a distance below which) the aim point is too close
// to the eye to aim at: the weapon would turn sideways or backwards.
constexpr float NearProjection = 0.70710677f;
constexpr float NearDistance = 0.5f;
constexpr float AimAssistRate = 10.0f;

int DefaultLayerMask() { return 1 << Platform::Core::LayerMask::Default; }

CharacterBehaviour* CharacterOf(const RaycastHit& hit) {
    return hit.collider ? hit.collider->GetComponentInParent<CharacterBehaviour>(true) : nullptr;
}

// The collider's layer decides, not the component found by CharacterOf, so a character's collider
// on another layer counts as Default.
FocusTargetType TypeOf(const RaycastHit& hit) {
    if (!hit.collider) return FocusTargetType::Default;
    int layer = hit.collider->gameObject()->layer();
    for (int characterLayer : CharacterBehaviour::CharacterLayers())
        if (layer == characterLayer) return FocusTargetType::Character;
    return FocusTargetType::Default;
}

}  // namespace

Observable<Unit> CharacterEye::OnFocus() const {
    return focus.Where([](bool focused) { return focused; }).AsUnitObservable();
}

Observable<Unit> CharacterEye::OnUnfocus() const {
    return focus.Where([](bool focused) { return !focused; }).AsUnitObservable();
}

void CharacterEye::UpdateFocusWithCamera(CharacterBehaviour* self, Platform::Core::Transform* cameraTransform,
                                         bool useSphereCast) {
    if (!cameraTransform) return;
    Vector3 origin = cameraTransform->position();
    Vector3 forward = cameraTransform->forward();
    auto* eyeTransform = self ? self->Eye() : nullptr;
    // Falls back from the eye to the character's own position, and without a character to the
    // camera itself, which makes the distance below 0.
    Vector3 eye = eyeTransform ? eyeTransform->position() : (self ? self->transform()->position() : origin);
    float eyeSqrDistance = (eye - origin).sqrMagnitude();

    FocusInfo info;
    if (useSphereCast) info = SphereCast(self, origin, forward, eyeSqrDistance, AimAssistSphereCastRadius);
    // Default from the sphere cast means there was no character to assist towards, so the plain
    // ray, which also stops at walls, decides.
    if (!useSphereCast || info.FocusTargetType == FocusTargetType::Default)
        info = RayCast(self, origin, forward, eyeSqrDistance);

    Vector3 position = info.Position;
    Vector3 fromEye = position - eye;
    // fromEye is not normalised, so the dot product is a length along the view. A point 0.6 ahead
    // of the eye is under 0.707 and is replaced by one a full unit ahead; the target type stays as
    // found.
    if (Vector3::Dot(forward, fromEye) <= NearProjection || fromEye.magnitude() < NearDistance) position = eye + forward;

    bool focused = false;
    switch (info.FocusTargetType) {
    case FocusTargetType::Default: focused = false; break;
    case FocusTargetType::Character: focused = true; break;
    default: throw std::out_of_range("FocusTargetType");
    }
    // Read before CurrentFocus is overwritten. With frames of 0.02 the time grows 0.02, 0.04, 0.06
    // and drops to 0 on the first frame without a character; moving straight from one character to
    // another does not reset it.
    float previousTime = CurrentFocus.FocusTime;
    focus.SetValue(focused);
    CurrentFocus = FocusInfo{position, info.FocusTargetType,
                             focused ? previousTime + Platform::Core::Time::deltaTime() : 0.0f};
    if (focused) onStayFocus.OnNext(Unit{});
}

int CharacterEye::KeepBeyondEye(int count, const Vector3& origin, float eyeSqrDistance) {
    // Insertion sort: at most 16 hits, and no allocation in the per-frame path.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
    // Packs the kept hits to the front in place; entries from the returned count on are leftovers.
    // With the eye 3 units from the camera (squared 9), hits at 6, 2 and 4 become 4 and 6, and the
    // result is 2.
    int kept = 0;
    for (int i = 0; i < count; ++i)
        if ((hits[i].point - origin).sqrMagnitude() > eyeSqrDistance) hits[kept++] = hits[i];
    return kept;
}

FocusInfo CharacterEye::RayCast(CharacterBehaviour* self, const Vector3& origin, const Vector3& forward,
                                float eyeSqrDistance) {
    int mask = CharacterBehaviour::CharacterHitLayerMask() | DefaultLayerMask();
    int count = Physics::RaycastNonAlloc(origin, forward, std::span<RaycastHit>(hits), MaxFarDistance, mask);
    count = KeepBeyondEye(count, origin, eyeSqrDistance);
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = hits[i];
        auto* character = CharacterOf(hit);
        // Characters this one cannot harm are looked through.
        if (character && !character->IsDamageReceivable(self)) continue;
        // Hits are sorted, so this is the nearest one not looked through. A wall in front of a
        // character therefore wins and gives Default. The zero time is filled in by the caller.
        return FocusInfo{hit.point, TypeOf(hit), 0.0f};
    }
    return FocusInfo{origin + forward * MaxFarDistance, FocusTargetType::Default, 0.0f};
}

FocusInfo CharacterEye::SphereCast(CharacterBehaviour* self, const Vector3& origin, const Vector3& forward,
                                   float eyeSqrDistance, float radius) {
    // Last frame's aim point, from which the assist moves gradually instead of jumping to the
    // target.
    Vector3 current = CurrentFocus.Position;
    int count = Physics::SphereCastNonAlloc(origin, radius, forward, std::span<RaycastHit>(hits), MaxFarDistance,
                                            CharacterBehaviour::CharacterHitLayerMask());
    count = KeepBeyondEye(count, origin, eyeSqrDistance);
    float maxCos = std::cos(AimAssistMaxFov * Platform::Math::Mathf::Deg2Rad);
    float perfectCos = std::cos(AimAssistPerfectFov * Platform::Math::Mathf::Deg2Rad);
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = hits[i];
        auto* character = CharacterOf(hit);
        if (!character || !character->IsDamageReceivable(self)) continue;
        Vector3 toHit = hit.point - origin;
        float distance = toHit.magnitude();
        Vector3 direction = distance > 1e-5f ? toHit / distance : Vector3();
        // Scales the angle off the view to 1 at the perfect angle or closer and 0 at the maximum
        // or wider. The perfect angle must be the smaller of the two, or the divisor is zero or
        // negative.
        float consistency = std::clamp((Vector3::Dot(direction, forward) - maxCos) / (perfectCos - maxCos), 0.0f, 1.0f);
        if (consistency <= 0.0f) continue;
        // The wall test is the costly one, so it comes last.
        if (distance > 1e-5f && Physics::Raycast(origin, direction, distance, DefaultLayerMask())) continue;  // behind a wall
        // Squaring weakens the pull off centre: at a frame of 0.02, consistency 1 closes 0.2 of
        // the gap and 0.5 only 0.05. The upper clamp keeps a long frame from overshooting the
        // target.
        float pull = std::clamp(Platform::Core::Time::deltaTime() * consistency * consistency * AimAssistRate, 0.0f, 1.0f);
        return FocusInfo{current + (hit.point - current) * pull, TypeOf(hit), 0.0f};
    }
    return FocusInfo{origin + forward * MaxFarDistance, FocusTargetType::Default, 0.0f};
}

}  // namespace Orvik::Battle
