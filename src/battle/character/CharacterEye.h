#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// What the aim point lies on.
enum class FocusTargetType : std::int32_t { Default = 0, Character = 1 };

struct FocusInfo {
    Platform::Math::Vector3 Position;
    Battle::FocusTargetType FocusTargetType = Battle::FocusTargetType::Default;
    float FocusTime = 0.0f;  // seconds the character has stayed focused
};

// Decides what a character aims at: casts from the camera along its view, pulls the aim towards a
// damageable character near the line of sight, and tells when a character is found, held and lost.
class CharacterEye : public Platform::Core::Behaviour {
public:
    static constexpr int HitCapacity = 16;

    CharacterEye() = default;
    CharacterEye(const CharacterEye& other)
        : Behaviour(other),
          AimAssistMaxFov(other.AimAssistMaxFov),
          AimAssistPerfectFov(other.AimAssistPerfectFov),
          AimAssistSphereCastRadius(other.AimAssistSphereCastRadius) {}

    float AimAssistMaxFov = 2.0f;      // degrees from the view beyond which aim assist does nothing
    float AimAssistPerfectFov = 1.0f;  // degrees within which aim assist pulls at full strength
    float AimAssistSphereCastRadius = 3.0f;
    static constexpr float MaxFarDistance = 100.0f;  // length of both casts and distance of the far point

    // Recomputes the focus from the camera's position and forward direction.
    void UpdateFocusWithCamera(CharacterBehaviour* self, Platform::Core::Transform* cameraTransform, bool useSphereCast);

    bool HasFocusTarget() const { return focus.Value(); }
    // Both deliver the present state at subscription, then each change to it.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFocus() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnUnfocus() const;
    // After each update that ends focused.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStayFocus() const { return onStayFocus; }

private:
    FocusInfo RayCast(CharacterBehaviour* self, const Platform::Math::Vector3& origin,
                      const Platform::Math::Vector3& forward, float eyeSqrDistance);
    FocusInfo SphereCast(CharacterBehaviour* self, const Platform::Math::Vector3& origin,
                         const Platform::Math::Vector3& forward, float eyeSqrDistance, float radius);
    // Sorts the first `count` hits by distance and drops those not beyond the eye; returns how many stay.
    int KeepBeyondEye(int count, const Platform::Math::Vector3& origin, float eyeSqrDistance);

    Platform::Reactive::ReactiveProperty<bool> focus{false};
    Platform::Reactive::Subject<Platform::Reactive::Unit> onStayFocus;
    std::array<Platform::Physics::RaycastHit, HitCapacity> hits{};

public:
    FocusInfo CurrentFocus;
};

}  // namespace Orvik::Battle
