#pragma once
#include <array>
#include <vector>

namespace Platform::Core {
class Transform;
}
namespace Platform::Physics {
class Collider;
}

namespace Orvik::Battle {

// A view cone with a range, widened towards its boosted angle and range by a 0-to-1 boost.
class FieldOfView {
public:
    // Room for a whole stage's share within range: a shipped stage has some twenty colliders within
    // 20 m of a spot, and with ten the target found last (an item just spawned) was cut off.
    static constexpr int MaxColliders = 64;

    float angle = 90.0f;  // full opening angle in degrees without boost
    float maxDistance = 20.0f;
    float boostedAngle = 360.0f;
    float boostedMaxDistance = 40.0f;
    bool isHorizontal = true;
    float maxVerticalGap = 1.0f;  // a target closer in height than this counts as level
    float Boost = 0.0f;

    float MaxDistance() const { return maxDistance; }
    float CurrentAngle() const;
    float CurrentRange() const;
    bool InAngle(const Platform::Core::Transform& eye, const Platform::Core::Transform& target) const;
    bool InRange(const Platform::Core::Transform& eye, const Platform::Core::Transform& target) const;
    bool InRange(const Platform::Core::Transform& eye, const Platform::Core::Transform& target, float boost) const;
    // The same for transforms that may be absent: false when either is.
    bool InAngle(const Platform::Core::Transform* eye, const Platform::Core::Transform* target) const {
        return eye && target && InAngle(*eye, *target);
    }
    bool InRange(const Platform::Core::Transform* eye, const Platform::Core::Transform* target) const {
        return eye && target && InRange(*eye, *target);
    }
    // The colliders on the mask within the unboosted range around the eye and inside its angle.
    // The result is a view of the reused buffer: copy it before the next query of this view.
    std::vector<Platform::Physics::Collider*> Overlapped(const Platform::Core::Transform& eye, int layerMask);

private:
    float ClampedBoost() const;

    std::array<Platform::Physics::Collider*, MaxColliders> colliders{};
};

}  // namespace Orvik::Battle
