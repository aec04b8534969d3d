/*
 * Turns a physics contact into a hit that can be told to others. ReceiverOf climbs from the
 * collider to whoever takes the damage, and its result, null included, fits as the receiver of
 * ToHitParameter. Neither keeps any state.
 */
#include "src/battle/skill/WeaponHits.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"

namespace Orvik::Battle {

IDamageReceiver* WeaponHits::ReceiverOf(const Platform::Physics::Collider* collider, const CharacterBehaviour* bearer) {
    if (!collider || !collider->gameObject()) return nullptr;
    auto* receiver = collider->gameObject()->GetComponentInParent<IDamageReceiver>(true);
    if (!receiver) return nullptr;
    if (bearer && receiver->AsCharacter() == bearer) return nullptr;
    return receiver;
}

HitParameter WeaponHits::ToHitParameter(const Platform::Math::Vector3& point, const Platform::Math::Vector3& normal,
                                        IDamageReceiver* receiver) {
    HitParameter hit;
    hit.Position = point;
    hit.Normal = normal;
    hit.Receiver = receiver;
    // Without a receiver, or without its frame, the position stays the world point; the normal
    // stays as given in both cases.
    if (receiver)
        if (auto* frame = receiver->DamageReceiverTransform()) hit.Position = frame->InverseTransformPoint(point);
    return hit;
}

}  // namespace Orvik::Battle
