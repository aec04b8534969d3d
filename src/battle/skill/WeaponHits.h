#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "src/battle/skill/HitParameter.h"

namespace Platform::Physics {
struct RaycastHit;
class Collider;
}  // namespace Platform::Physics

namespace Orvik::Battle {

class CharacterBehaviour;
class IDamageReceiver;

// What the weapons share to tell their hits.
class WeaponHits {
public:
    // The damage receiver owning the collider (itself or a parent), none for plain geometry and
    // for the weapon's own bearer.
    static IDamageReceiver* ReceiverOf(const Platform::Physics::Collider* collider, const CharacterBehaviour* bearer);
    // The hit as told to others: with a receiver, the point in the receiver's local frame.
    static HitParameter ToHitParameter(const Platform::Math::Vector3& point, const Platform::Math::Vector3& normal,
                                       IDamageReceiver* receiver);
};

}  // namespace Orvik::Battle
