#pragma once
#include <cstdint>

#include "platform/math/Vector3.h"
#include "src/settings/OnHitEffectType.h"

namespace Orvik::Battle {

class IDamageReceiver;

// The effect shown where a weapon hits.
enum class HitEffectType : std::int32_t {
    None = 0,
    MeleeDefault = 1,
    HundGunBullet = 2,
    GrenadeExplosion = 3,
    ShotGunBullet = 4,
};
// The surface that was hit.
using OnHitEffectType = Orvik::OnHitEffectType;

// A weapon's hit. With a receiver, Position is in the receiver's local frame; Normal is always a
// world direction.
struct HitParameter {
    HitParameter() = default;
    HitParameter(IDamageReceiver* receiver, HitEffectType effectType, Battle::OnHitEffectType onHitEffectType,
                 const Platform::Math::Vector3& position, const Platform::Math::Vector3& normal)
        : Position(position), Normal(normal), EffectType(effectType), Receiver(receiver),
          OnHitEffectType(onHitEffectType) {}

    Platform::Math::Vector3 Position;
    Platform::Math::Vector3 Normal;
    HitEffectType EffectType = HitEffectType::None;
    IDamageReceiver* Receiver = nullptr;
    Battle::OnHitEffectType OnHitEffectType = Battle::OnHitEffectType::Animal;
};

}  // namespace Orvik::Battle
