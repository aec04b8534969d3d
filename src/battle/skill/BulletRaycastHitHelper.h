#pragma once
#include <span>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "src/battle/skill/HitParameter.h"

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class IDamageReceiver;

// The hit search and surface lookup every bullet shares.
class BulletRaycastHitHelper {
public:
    // Ray casts of all bullets: the character hit layer plus "Default" and "Water".
    static int RaycastMask();
    // Sphere overlaps: the character hit layer plus "Default".
    static int OverlapMask();

    // Of the first `size` results, nearest first (ties keep their order), the first that is not a
    // character or is a character `owner` may damage; an empty hit when none is. The shooter, its
    // allies, the killer and the dead are passed through. Sorts the results in place.
    static Platform::Physics::RaycastHit SearchFirstHit(std::span<Platform::Physics::RaycastHit> hits, int size,
                                                       const CharacterBehaviour* owner);
    // The surface's effect at the hit: Animal without a physics attribute or a mapping.
    static OnHitEffectType TranslateOnHitEffectType(const Platform::Physics::RaycastHit& hit);
    // The first damage receiver among the collider's parents.
    static IDamageReceiver* ReceiverOf(const Platform::Physics::RaycastHit& hit);
    // The hit as others are told it: with a receiver, the point in the receiver's frame.
    static HitParameter MakeHitParameter(IDamageReceiver* receiver, HitEffectType effectType,
                                         OnHitEffectType surface, const Platform::Math::Vector3& worldPoint,
                                         const Platform::Math::Vector3& normal);
    // The label of the "Bullet" selector for a surface; out of range for an unknown surface.
    static const char* BulletHitSoundLabel(OnHitEffectType onHitEffectType);
    // Spawns the hit sound at the point, picks its surface variant and plays it once loaded.
    static void PlayHitSound(const Sound::SoundSource* hitSound, const Platform::Math::Vector3& point,
                             OnHitEffectType surface);
};

}  // namespace Orvik::Battle
